// The list generator's tables of names: the names that the sources lack and
// that people use for places, each table with the reason of every row.
'use strict';

// Typed names added beside the official one, for the Italian and Slovenian
// names that the source joins with a hyphen rather than a slash.
const extra_typed_names = {
    'Doberdò del Lago-Doberdob': ['Doberdò del Lago', 'Doberdob'],
    'San Floriano del Collio-Števerjan': ['San Floriano del Collio', 'Števerjan'],
    "Savogna d'Isonzo-Sovodnje ob Soci": ["Savogna d'Isonzo", 'Sovodnje ob Soci'],
    'Duino Aurisina-Devin Nabrežina': ['Duino Aurisina', 'Devin Nabrežina'],
    'Monrupino-Repentabor': ['Monrupino', 'Repentabor'],
    'San Dorligo della Valle-Dolina': ['San Dorligo della Valle', 'Dolina'],
    'Sgonico-Zgonik': ['Sgonico', 'Zgonik'],
};
// The names by which people know a few ceased states whose official names
// are long; each stands where the name is free.
const state_aliases = {
    Z118: ['Jugoslavia'],
};

// Names by which people know a few places better than by the official one:
// [typed, official name as the list holds it, why].
const colloquial_names = [
    ['Reggio Emilia', "Reggio nell'Emilia", 'the usual name of the city'],
    ['Reggio Calabria', 'Reggio di Calabria', 'the usual name of the city'],
    ['Montecatini Terme', 'Montecatini-Terme', 'the name on the signs'],
    ['Giardini Naxos', 'Giardini-Naxos', 'the name on the signs'],
    ['Lamezia', 'Lamezia Terme', 'the short name in use'],
    ['Vibo', 'Vibo Valentia', 'the short name in use'],
];

// The common names of states whose official name is another.
const common_state_names = [
    ['Stati Uniti', "Stati Uniti d'America", 'the usual short name'],
    ['USA', "Stati Uniti d'America", 'the usual abbreviation'],
    ['U.S.A.', "Stati Uniti d'America", 'the abbreviation with its points'],
    ['America', "Stati Uniti d'America", 'how people name the United States'],
    ['Inghilterra', 'Regno Unito', 'the part that people name for the whole'],
    ['Gran Bretagna', 'Regno Unito', 'the island that people name for the state'],
    ['Scozia', 'Regno Unito', 'a country of the United Kingdom'],
    ['Galles', 'Regno Unito', 'a country of the United Kingdom'],
    ['Irlanda del Nord', 'Regno Unito', 'a country of the United Kingdom'],
    ['Russia', 'Federazione Russa', 'the usual name'],
    ['Olanda', 'Paesi Bassi', 'the part that people name for the whole'],
    ['Moldavia', 'Moldova', 'the Italian name in use'],
    ['Macedonia', 'Macedonia del Nord', 'the name before 2019'],
    ['Bosnia', 'Bosnia-Erzegovina', 'the usual short name'],
    ['Birmania', 'Myanmar', 'the name before 1989'],
    ['Vaticano', 'Stato della Città del Vaticano', 'the usual short name'],
    ['Città del Vaticano', 'Stato della Città del Vaticano', 'the usual name'],
    ['Santa Sede', 'Stato della Città del Vaticano', 'the name of its government'],
    ['Santo Domingo', 'Repubblica Dominicana', 'the capital, named for the state'],
    ['Principato di Monaco', 'Monaco', 'the full name in use'],
    ['Unione Sovietica', 'Unione Repubbliche Socialiste Sovietiche', 'the usual name'],
    ['URSS', 'Unione Repubbliche Socialiste Sovietiche', 'the usual abbreviation'],
    ['Germania Est', 'Repubblica Democratica Tedesca', 'the usual name'],
    ['Germania Ovest', 'Germania', 'the state of births before 1990, with the same code'],
    ['Emirati Arabi', 'Emirati Arabi Uniti', 'the usual short name'],
];

// The forms in which people write states, present and past, each naming one
// state: I for J and J for I, the Italian and the international
// abbreviations, names without their article or "d'", other spellings in
// use and former names. [typed, official name as the list holds it, why].
const state_forms = [
    ['Iugoslavia', 'Jugoslavia', 'I for J'],
    ['Yugoslavia', 'Jugoslavia', 'the international name'],
    ['Jugoslavija', 'Jugoslavia', 'the name in the state\'s languages'],
    ['Repubblica Federale di Jugoslavia', 'Jugoslavia', 'the official name from 1992, with the same code'],
    ['Serbia-Montenegro', 'Serbia e Montenegro', 'the short form in use'],
    ['RDT', 'Repubblica Democratica Tedesca', 'the Italian abbreviation'],
    ['R.D.T.', 'Repubblica Democratica Tedesca', 'the Italian abbreviation with its points'],
    ['DDR', 'Repubblica Democratica Tedesca', 'the German abbreviation'],
    ['Germania Orientale', 'Repubblica Democratica Tedesca', 'the usual name'],
    ['RFT', 'Germania', 'the Italian abbreviation of the Federal Republic, with the same code'],
    ['R.F.T.', 'Germania', 'the Italian abbreviation with its points'],
    ['BRD', 'Germania', 'the German abbreviation of the Federal Republic'],
    ['Repubblica Federale Tedesca', 'Germania', 'the official name in use before 1990'],
    ['Repubblica Federale di Germania', 'Germania', 'the official name'],
    ['Germania Occidentale', 'Germania', 'the usual name before 1990'],
    ['Germania Federale', 'Germania', 'the usual name before 1990'],
    ['U.R.S.S.', 'Unione Sovietica', 'the Italian abbreviation with its points'],
    ['USSR', 'Unione Sovietica', 'the international abbreviation'],
    ['CCCP', 'Unione Sovietica', 'the Russian abbreviation as it is read in Latin letters'],
    ['Czechoslovakia', 'Cecoslovacchia', 'the international name'],
    ['Repubblica Cecoslovacca', 'Cecoslovacchia', 'the official name in use'],
    ['Cechia', 'Repubblica Ceca', 'the short name'],
    ['Repubblica Slovacca', 'Slovacchia', 'the official name'],
    ['Bosnia ed Erzegovina', 'Bosnia-Erzegovina', 'the name in use'],
    ['UK', 'Regno Unito', 'the international abbreviation'],
    ['U.K.', 'Regno Unito', 'the abbreviation with its points'],
    ['Eire', 'Irlanda', 'the name in Irish'],
    ['Holland', 'Paesi Bassi', 'the English name in use'],
    ['EAU', 'Emirati Arabi Uniti', 'the Italian abbreviation'],
    ['UAE', 'Emirati Arabi Uniti', 'the international abbreviation'],
    ['RSA', 'Sud Africa', 'the abbreviation of the Republic'],
    ['Repubblica Sudafricana', 'Sud Africa', 'the official name'],
    ['Congo Kinshasa', 'Repubblica Democratica del Congo', 'the name by its capital'],
    ['Congo Brazzaville', 'Congo', 'the name by its capital'],
    ['Zaire', 'Repubblica Democratica del Congo', 'the name from 1971 to 1997'],
    ['Congo Belga', 'Repubblica Democratica del Congo', 'the name before 1960'],
    ['Ceylon', 'Sri Lanka', 'the name before 1972'],
    ['Persia', 'Iran', 'the name before 1935'],
    ['Irak', 'Iraq', 'the spelling in use'],
    ['Siam', 'Thailandia', 'the name before 1939'],
    ['Tailandia', 'Thailandia', 'the spelling in use'],
    ['Burma', 'Myanmar', 'the English name before 1989'],
    ['Formosa', 'Taiwan', 'the former name of the island'],
    ['Kampuchea', 'Cambogia', 'the name from 1976 to 1989'],
    ['Dahomey', 'Benin', 'the name before 1975'],
    ['Alto Volta', 'Burkina Faso', 'the name before 1984'],
    ['Abissinia', 'Etiopia', 'the former name'],
    ['Costa d\'Oro', 'Ghana', 'the name before 1957'],
    ['Bechuanaland', 'Botswana', 'the name before 1966'],
    ['Basutoland', 'Lesotho', 'the name before 1966'],
    ['Nyasaland', 'Malawi', 'the name before 1964'],
    ['Tanganika', 'Tanganica', 'the spelling in use'],
    ['Salvador', 'El Salvador', 'without the article'],
    ['Costa Avorio', 'Costa d\'Avorio', 'without "d\'"'],
    ['Stati Uniti America', 'Stati Uniti d\'America', 'without "d\'"'],
    ['Timor Est', 'Timor Orientale', 'the short name in use'],
    ['Malesia', 'Malaysia', 'the Italian name in use'],
    ['Costarica', 'Costa Rica', 'written as one word'],
    ['Portorico', 'Porto Rico', 'written as one word'],
    ['Sud Corea', 'Repubblica di Corea', 'the short name in use'],
    ['Nord Corea', 'Repubblica Popolare Democratica di Corea', 'the short name in use'],
    ['Sao Tome', 'Sao Tome\' e Principe', 'the short name'],
    ['Kirghizia', 'Kirghizistan', 'the former Italian name'],
    ['Turkmenia', 'Turkmenistan', 'the former Italian name'],
    ['Usbekistan', 'Uzbekistan', 'the Italian spelling in use'],
    ['Kazakistan', 'Kazakhstan', 'the Italian spelling in use'],
    ['Isole Maldive', 'Maldive', 'with "Isole"'],
    ['Isole Figi', 'Figi', 'with "Isole"'],
    ['Isole Comore', 'Comore', 'with "Isole"'],
    ['Cayman', 'Isole Cayman', 'without "Isole"'],
    ['Faer Oer', 'Isole Faer Oer', 'without "Isole"'],
    ['Far Oer', 'Isole Faer Oer', 'the spelling in use'],
    ['Isole Faroe', 'Isole Faer Oer', 'the English spelling in use'],
    ['Faroe', 'Isole Faer Oer', 'the English spelling, without "Isole"'],
    ['Isole Falkland', 'Isole Falkland (Malvine)', 'without the Spanish name'],
    ['Falkland', 'Isole Falkland (Malvine)', 'without "Isole"'],
    ['Isole Malvine', 'Isole Falkland (Malvine)', 'the Spanish name'],
    ['Malvine', 'Isole Falkland (Malvine)', 'the Spanish name, without "Isole"'],
    ['Marshall', 'Isole Marshall', 'without "Isole"'],
    ['Turks e Caicos', 'Isole Turks e Caicos', 'without "Isole"'],
    ['Salomone', 'Isole Salomone', 'without "Isole"'],
    ['Pitcairn', 'Isole Pitcairn', 'without "Isole"'],
    ['Micronesia', 'Stati Federati di Micronesia', 'the short name'],
    ['Repubblica di Moldova', 'Moldova', 'the official name'],
    ['Repubblica di San Marino', 'San Marino', 'the official name'],
];

module.exports = { extra_typed_names, state_aliases, colloquial_names, common_state_names, state_forms };
