; The installer's own texts, in Italian as the program speaks it: the
; infinitive for every instruction ("Fare clic su Avanti"), Windows' names for
; the buttons, and a licence page that shows the MIT licence as its original
; English text, with nothing to accept. velmaroc.nsi includes this file
; before its pages, so that:
; - the Modern UI's strings defined here win over its Italian language file
;   (which defines only what is not defined yet);
; - the NSIS strings set here with LangString for Italian (1040) stay when
;   MUI_LANGUAGE loads the rest of the language.
; This file is UTF-8 with a byte-order mark, as NSIS's own language files are.

!define VELMAROC_ITALIAN 1040

; The welcome page says what Velmaroc is.
!define MUI_TEXT_WELCOME_INFO_TITLE "Installazione di Velmaroc"
!define MUI_TEXT_WELCOME_INFO_TEXT "Velmaroc calcola il codice fiscale di una persona dal cognome, dal nome, dal sesso e dalla data e dal luogo di nascita, e verifica un codice fiscale già esistente. Non salva e non invia alcun dato.$\r$\n$\r$\nVerranno installati il programma, l'elenco dei comuni e degli stati esteri e la guida.$\r$\n$\r$\n$_CLICK"

; The MIT licence asks for no acceptance: the page shows its original English
; text and goes on with "Avanti".
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_TEXT_LICENSE_TITLE "Licenza"
!define MUI_TEXT_LICENSE_SUBTITLE "Velmaroc è software libero, distribuito con la licenza MIT."
!define MUI_INNERTEXT_LICENSE_TOP "Testo originale, in inglese, della licenza MIT. Per leggerlo tutto, premere PGGIÙ."
!define MUI_INNERTEXT_LICENSE_BOTTOM "La licenza MIT non richiede alcuna accettazione: consente a chiunque di usare, copiare, modificare e distribuire Velmaroc. $_CLICK"

!define MUI_TEXT_DIRECTORY_TITLE "Cartella di installazione"
!define MUI_TEXT_DIRECTORY_SUBTITLE "Scegliere la cartella in cui installare Velmaroc."
LangString ^DirText ${VELMAROC_ITALIAN} "Velmaroc verrà installato nella cartella seguente. Per installarlo in un'altra cartella, fare clic su Sfoglia e sceglierla.$\r$\n$\r$\n$_CLICK"
LangString ^DirSubText ${VELMAROC_ITALIAN} "Cartella di destinazione"
LangString ^DirBrowseText ${VELMAROC_ITALIAN} "Scegliere la cartella in cui installare Velmaroc:"

!define MUI_TEXT_INSTALLING_TITLE "Installazione in corso"
!define MUI_TEXT_INSTALLING_SUBTITLE "Attendere il completamento dell'installazione di Velmaroc."

!define MUI_TEXT_FINISH_INFO_TITLE "Installazione di Velmaroc completata"
!define MUI_TEXT_FINISH_INFO_TEXT "Velmaroc è stato installato. Per avviarlo, fare clic su Velmaroc nel menu Start.$\r$\n$\r$\nFare clic su Fine per chiudere l'installazione."
!define MUI_BUTTONTEXT_FINISH "&Fine"

!define MUI_TEXT_ABORTWARNING "Interrompere l'installazione di Velmaroc?"

; The choice between this user and all users, where the installer offers it.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Utenti"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Scegliere per quali utenti installare Velmaroc."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Velmaroc si può installare solo per l'utente corrente, senza diritti di amministratore, oppure per tutti gli utenti del computer. $_CLICK"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Per tutti gli utenti del computer"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Solo per l'utente corrente"

; The uninstaller.
!define MUI_UNTEXT_CONFIRM_TITLE "Disinstallazione di Velmaroc"
!define MUI_UNTEXT_CONFIRM_SUBTITLE "Rimuovere Velmaroc dal computer."
LangString ^UninstallingText ${VELMAROC_ITALIAN} "Velmaroc verrà rimosso dalla cartella seguente, con l'elenco dei comuni e la guida.$\r$\n$\r$\n$_CLICK"
!define MUI_UNTEXT_UNINSTALLING_TITLE "Disinstallazione in corso"
!define MUI_UNTEXT_UNINSTALLING_SUBTITLE "Attendere il completamento della disinstallazione di Velmaroc."
!define MUI_UNTEXT_ABORT_SUBTITLE "La disinstallazione non è stata completata correttamente."
LangString ^UnCompletedSubCaption ${VELMAROC_ITALIAN} ": Disinstallazione completata"
; The line above the progress bar at the end, in the installer and the
; uninstaller alike.
LangString ^Completed ${VELMAROC_ITALIAN} "Operazione completata"

; What the buttons are called, in the instructions above.
LangString ^ClickNext ${VELMAROC_ITALIAN} "Fare clic su Avanti per continuare."
LangString ^ClickInstall ${VELMAROC_ITALIAN} "Fare clic su Installa per avviare l'installazione."
LangString ^ClickUninstall ${VELMAROC_ITALIAN} "Fare clic su Disinstalla per avviare la disinstallazione."

; The messages of a failure.
LangString ^FileError ${VELMAROC_ITALIAN} "Impossibile scrivere il file:$\r$\n$\r$\n$\"$0$\"$\r$\n$\r$\nChiudere Velmaroc, se è aperto, e fare clic su Riprova. Fare clic su Ignora per saltare il file o su Interrompi per interrompere l'installazione."
LangString ^FileError_NoIgnore ${VELMAROC_ITALIAN} "Impossibile scrivere il file:$\r$\n$\r$\n$\"$0$\"$\r$\n$\r$\nChiudere Velmaroc, se è aperto, e fare clic su Riprova, oppure fare clic su Annulla per interrompere l'installazione."
LangString ^ErrorDecompressing ${VELMAROC_ITALIAN} "Il programma di installazione è danneggiato. Scaricarlo di nuovo e ripetere l'installazione."
