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
!define MUI_INNERTEXT_LICENSE_BOTTOM "La licenza MIT non richiede alcuna accettazione: consente a chiunque di usare, copiare, modificare e distribuire Velmaroc, a condizione che l'avviso di copyright e il testo della licenza accompagnino tutte le copie o parti sostanziali del software. $_CLICK"

!define MUI_TEXT_DIRECTORY_TITLE "Cartella di installazione"
!define MUI_TEXT_DIRECTORY_SUBTITLE "Scegliere la cartella in cui installare Velmaroc."
LangString ^DirText ${VELMAROC_ITALIAN} "Velmaroc verrà installato nella cartella seguente. Per installarlo in un'altra cartella, fare clic su Sfoglia e sceglierla.$\r$\n$\r$\n$_CLICK"
LangString ^DirSubText ${VELMAROC_ITALIAN} "Cartella di destinazione"
LangString ^DirBrowseText ${VELMAROC_ITALIAN} "Scegliere la cartella in cui installare Velmaroc:"

!define MUI_TEXT_INSTALLING_TITLE "Installazione in corso"
!define MUI_TEXT_INSTALLING_SUBTITLE "Attendere il completamento dell'installazione di Velmaroc."

!define MUI_TEXT_FINISH_INFO_TITLE "Installazione di Velmaroc completata"
!define MUI_TEXT_FINISH_INFO_TEXT "Velmaroc è stato installato. Per avviarlo, fare clic su Velmaroc nel menu Start.$\r$\n$\r$\nFare clic su Fine per chiudere il programma di installazione."
!define MUI_BUTTONTEXT_FINISH "&Fine"

!define MUI_TEXT_ABORTWARNING "Interrompere l'installazione di Velmaroc?"
; The end of the files' page, before the last page.
!define MUI_TEXT_FINISH_TITLE "Installazione completata"
!define MUI_TEXT_FINISH_SUBTITLE "Velmaroc è stato installato."
!define MUI_TEXT_ABORT_TITLE "Installazione interrotta"
!define MUI_TEXT_ABORT_SUBTITLE "L'installazione di Velmaroc non è stata completata."
; The caption after the files' page: "Installazione di Velmaroc: completata".
LangString ^CompletedSubCaption ${VELMAROC_ITALIAN} ": completata"

; The choice between this user and all users, where the installer offers it.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Scelta degli utenti"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Scegliere per quali utenti installare Velmaroc."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Velmaroc si può installare solo per l'utente corrente, senza diritti di amministratore, oppure per tutti gli utenti del computer. $_CLICK"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Per tutti gli utenti del computer"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Solo per l'utente corrente"
; /AllUsers asked for by an account that is not an administrator's: the
; installer's message here, the uninstaller's in velmaroc.nsi, since
; MultiUser.nsh shows one text in both.
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Per installare Velmaroc per tutti gli utenti di questo computer servono i diritti di amministratore. Avviare l'installazione da un account di amministratore, oppure senza /AllUsers per installare Velmaroc solo per l'utente corrente."
!define VELMAROC_UNINSTALL_ALLUSERSNOTPOSSIBLE "Velmaroc è installato per tutti gli utenti di questo computer: per disinstallarlo servono i diritti di amministratore. Chiedere a un amministratore di disinstallarlo, o disinstallarlo da un account di amministratore."

; The uninstaller.
!define MUI_UNTEXT_CONFIRM_TITLE "Disinstallazione di Velmaroc"
!define MUI_UNTEXT_CONFIRM_SUBTITLE "Velmaroc verrà rimosso dal computer."
LangString ^UninstallingText ${VELMAROC_ITALIAN} "Velmaroc verrà rimosso dalla cartella seguente, con l'elenco dei comuni e la guida.$\r$\n$\r$\n$_CLICK"
!define MUI_UNTEXT_UNINSTALLING_TITLE "Disinstallazione in corso"
!define MUI_UNTEXT_UNINSTALLING_SUBTITLE "Attendere il completamento della disinstallazione di Velmaroc."
!define MUI_UNTEXT_FINISH_TITLE "Disinstallazione completata"
!define MUI_UNTEXT_FINISH_SUBTITLE "Velmaroc è stato rimosso dal computer."
!define MUI_UNTEXT_ABORT_TITLE "Disinstallazione interrotta"
!define MUI_UNTEXT_ABORT_SUBTITLE "La disinstallazione di Velmaroc non è stata completata."
; The caption after the files' page: "Disinstallazione di Velmaroc: completata".
LangString ^UnCompletedSubCaption ${VELMAROC_ITALIAN} ": completata"
; The line above the progress bar at the end, in the installer and the
; uninstaller alike.
LangString ^Completed ${VELMAROC_ITALIAN} "Operazione completata"

; What the buttons are called, in the instructions above.
LangString ^ClickNext ${VELMAROC_ITALIAN} "Fare clic su Avanti per continuare."
LangString ^ClickInstall ${VELMAROC_ITALIAN} "Fare clic su Installa per avviare l'installazione."
LangString ^ClickUninstall ${VELMAROC_ITALIAN} "Fare clic su Disinstalla per avviare la disinstallazione."

; The details of the files' page: the button that copies them, as Windows
; names the clipboard, and the lines that say what is done.
LangString ^CopyDetails ${VELMAROC_ITALIAN} "Copia i dettagli negli Appunti"
LangString ^ShowDetailsBtn ${VELMAROC_ITALIAN} "Mostra &dettagli"
LangString ^OutputFolder ${VELMAROC_ITALIAN} "Cartella di destinazione: "
LangString ^Extract ${VELMAROC_ITALIAN} "Estrazione: "
LangString ^CreateShortcut ${VELMAROC_ITALIAN} "Creazione del collegamento: "
LangString ^CreatedUninstaller ${VELMAROC_ITALIAN} "Creazione del programma di disinstallazione: "
LangString ^Delete ${VELMAROC_ITALIAN} "Eliminazione del file: "
LangString ^RemoveFolder ${VELMAROC_ITALIAN} "Eliminazione della cartella: "
LangString ^UninstallingSubText ${VELMAROC_ITALIAN} "Rimozione da:"

; The messages of a failure.
LangString ^FileError ${VELMAROC_ITALIAN} "Impossibile scrivere il file:$\r$\n$\r$\n$\"$0$\"$\r$\n$\r$\nChiudere Velmaroc, se è aperto, e fare clic su Riprova. Fare clic su Ignora per saltare il file o su Interrompi per interrompere l'installazione."
LangString ^FileError_NoIgnore ${VELMAROC_ITALIAN} "Impossibile scrivere il file:$\r$\n$\r$\n$\"$0$\"$\r$\n$\r$\nChiudere Velmaroc, se è aperto, e fare clic su Riprova, oppure fare clic su Annulla per interrompere l'installazione."
LangString ^ErrorDecompressing ${VELMAROC_ITALIAN} "Il programma di installazione è danneggiato. Scaricarlo di nuovo e ripetere l'installazione."
