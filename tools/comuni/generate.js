// Builds data/comuni.txt, the municipality list that ships beside
// Velmaroc.exe, from the open data in data/sources, and data/README.md, which
// documents it. Every name goes through the program's own normalisation
// (comuni_writer, linked with the engine); this script only chooses which
// typed names stand in the list and with which cadastral code.
//
//   node generate.js SOURCES_FOLDER COMUNI_WRITER OUTPUT_FOLDER
'use strict';

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');

const [sources, writer, output] = process.argv.slice(2);
if (!output) {
    console.error('usage: node generate.js SOURCES_FOLDER COMUNI_WRITER OUTPUT_FOLDER');
    process.exit(2);
}
const source_text = (file) => fs.readFileSync(path.join(sources, file), 'utf8').replace(/^\uFEFF/, '');
const source_tsv = (file) => source_text(file).split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
const source_json = (file) => JSON.parse(source_text(file));

// --- Windows-1252 -------------------------------------------------------------

// The Windows-1252 bytes 0x80 to 0x9F that are not the Unicode code point of
// the same value.
const cp1252_high = {
    0x20AC: 0x80, 0x201A: 0x82, 0x0192: 0x83, 0x201E: 0x84, 0x2026: 0x85, 0x2020: 0x86, 0x2021: 0x87,
    0x02C6: 0x88, 0x2030: 0x89, 0x0160: 0x8A, 0x2039: 0x8B, 0x0152: 0x8C, 0x017D: 0x8E, 0x2018: 0x91,
    0x2019: 0x92, 0x201C: 0x93, 0x201D: 0x94, 0x2022: 0x95, 0x2013: 0x96, 0x2014: 0x97, 0x02DC: 0x98,
    0x2122: 0x99, 0x0161: 0x9A, 0x203A: 0x9B, 0x0153: 0x9C, 0x017E: 0x9E, 0x0178: 0x9F,
};

function to_cp1252(text) {
    const bytes = [];
    for (const ch of text) {
        const point = ch.codePointAt(0);
        if (point < 0x80 || (point >= 0xA0 && point <= 0xFF))
            bytes.push(point);
        else if (cp1252_high[point] !== undefined)
            bytes.push(cp1252_high[point]);
        else
            throw new Error(`"${text}" holds ${ch} (U+${point.toString(16)}), which Windows-1252 cannot write`);
    }
    return Buffer.from(bytes);
}

function from_cp1252(buffer) {
    const back = Object.fromEntries(Object.entries(cp1252_high).map(([point, byte]) => [byte, Number(point)]));
    return Array.from(buffer, (byte) => String.fromCodePoint(back[byte] ?? byte)).join('');
}

// The canonical forms of typed names, from the program's own normalisation.
function canonical_forms(names) {
    const input = Buffer.concat(names.map((name) => Buffer.concat([to_cp1252(plain_cp1252(name)), Buffer.from("\n")])));
    const run = spawnSync(writer, ['canonical'], { input, maxBuffer: 64 * 1024 * 1024 });
    if (run.status !== 0)
        throw new Error(`comuni_writer canonical failed: ${run.stderr}`);
    const lines = [];
    let start = 0;
    for (let i = 0; i < run.stdout.length; ++i)
        if (run.stdout[i] === 0x0A) {
            lines.push(run.stdout.subarray(start, i).toString('latin1'));
            start = i + 1;
        }
    if (lines.length !== names.length)
        throw new Error('comuni_writer canonical returned a wrong number of names');
    return lines;
}

// --- The sources --------------------------------------------------------------

const special = [];  // names the generator had to treat specially, for the README

// Names of the national list that the source spells wrongly: a letter that
// Windows-1252 cannot hold came out as '?'. It is written as the plain letter,
// as the program folds the letters with a diacritic that it can hold.
const current_name_repairs = {
    "Savogna d'Isonzo-Sovodnje ob So?i": "Savogna d'Isonzo-Sovodnje ob Soci",
};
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

// The historical registry holds a few names whose UTF-8 was read as Latin-1
// ("CittÃ  della Pieve"); they are decoded again. A last "Ã" lost the byte
// that followed it, the "à" of a trailing accent.
// A byte of Windows-1252's 0x80 to 0x9F that was read as Latin-1 (a control
// character, U+0080 to U+009F) is read as Windows-1252 again.
function repair_mojibake(name, source) {
    if (/[\u0080-\u009F]/.test(name)) {
        const repaired = name.replace(/[\u0080-\u009F]/g, (ch) => from_cp1252(Buffer.from([ch.charCodeAt(0)])));
        special.push(`"${name.replace(/[\u0080-\u009F]/g, '?')}" in the ${source} is read as "${repaired}".`);
        return repaired;
    }
    if (!/[ÃÂ]/.test(name))
        return name;
    const bytes = Buffer.from(name.endsWith('Ã') ? name + '\u00A0' : name, 'latin1');
    const repaired = bytes.toString('utf8');
    if (repaired.includes('\uFFFD'))
        throw new Error(`cannot repair the name "${name}"`);
    special.push(`"${name}" in the ${source} is read as "${repaired}".`);
    return repaired;
}

function current_municipalities() {
    return source_tsv('municipalities-2024.tsv').map(([raw_name, province, istat, code]) => {
        let name = repair_mojibake(raw_name, 'national list');
        if (current_name_repairs[name]) {
            special.push(`"${name}" (${province}) is written "${current_name_repairs[name]}".`);
            name = current_name_repairs[name];
        }
        return { name, province, istat, code: code || undefined };
    });
}

function registry_places() {
    return {
        licences: source_json('registry-sources.json'),
        places: source_tsv('registry.tsv').map(([code, name, province, started, ended]) => ({
            name: repair_mojibake(name, 'historical registry'),
            code,
            province,
            state: code.startsWith('Z'),
            current: !ended || ended.startsWith('9999'),
            started,
            ended,
        })),
    };
}

// Splits one line of the registry archive's CSV: quoted fields, "" for a quote.
function csv_fields(line) {
    const fields = [];
    for (let at = 0; at <= line.length;) {
        if (line[at] === '"') {
            let value = '';
            let end = at + 1;
            for (;;) {
                if (line[end] === '"' && line[end + 1] === '"') {
                    value += '"';
                    end += 2;
                } else if (line[end] === '"' || end >= line.length) {
                    break;
                } else {
                    value += line[end++];
                }
            }
            fields.push(value);
            at = end + 2;
        } else {
            const comma = line.indexOf(',', at);
            const end = comma < 0 ? line.length : comma;
            fields.push(line.slice(at, end));
            at = end + 1;
        }
    }
    return fields;
}

// The registry's archive: every name each municipality has had, with its
// second-language name, code, province and the days it was valid.
function archive_rows() {
    const lines = source_text('ANPR_archivio_comuni.csv').split(/\r?\n/).filter((line) => line !== '');
    const header = csv_fields(lines[0]);
    return lines.slice(1).map((line) => {
        const fields = csv_fields(line);
        const row = Object.fromEntries(header.map((name, i) => [name, fields[i] || '']));
        return { name: row.DENOMINAZIONE_IT, second: row.ALTRADENOMINAZIONE, code: row.CODCATASTALE,
            province: row.SIGLAPROVINCIA, from: row.DATAISTITUZIONE, until: row.DATACESSAZIONE };
    });
}

// The table of foreign states and territories: official and other names.
function state_table() {
    const rows = [...source_json('countries.json'), ...source_json('deleted-countries.json'),
        ...source_json('countries-patch.json')];
    return rows.map((row) => ({
        code: row.code,
        current: !row.date_deleted,
        ended: row.date_deleted ? row.date_deleted.slice(0, 10) : '',
        names: [row.name, row.name_alt, row.name_alt_en].filter((name) => name && !name.includes(',')),
    }));
}

// A name with the letters that Windows-1252 cannot hold ("Soči") written as
// their plain letters, as the program folds the letters that it can hold.
function plain_cp1252(name) {
    return Array.from(name, (ch) => {
        const point = ch.codePointAt(0);
        if (point < 0x80 || (point >= 0xA0 && point <= 0xFF) || cp1252_high[point] !== undefined)
            return ch;
        return ch.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
    }).join('');
}

// --- The names people use ----------------------------------------------------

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
];

// --- The spelling rules ------------------------------------------------------

const vowels_with_accents = { à: 'a', è: 'e', é: 'e', ì: 'i', í: 'i', ò: 'o', ó: 'o', ù: 'u', ú: 'u',
    À: 'A', È: 'E', É: 'E', Ì: 'I', Í: 'I', Ò: 'O', Ó: 'O', Ù: 'U', Ú: 'U' };
const accented = new RegExp(`[${Object.keys(vowels_with_accents).join('')}]`, 'g');

// Each rule gives the spellings of a name that people type for it, or none.
// They are applied to every name of the list and to each other's results.
const spelling_rules = {
    // "Forli", "Cantu", "Aglie", "Steverjan": no letter with a diacritic.
    without_accents: (name) => [name.normalize('NFD').replace(/[\u0300-\u036f]/g, '').normalize('NFC')],
    // "Forli'", "Cantu'": the accent typed as an apostrophe.
    accent_as_apostrophe: (name) => [name.replace(accented, (ch) => `${vowels_with_accents[ch]}'`)],
    // "Citta'" of the state table, read as "Città": a final vowel's apostrophe.
    apostrophe_as_accent: (name) => [name.replace(/([aeiouAEIOU])'(?=\s|$)/g,
        (all, vowel) => ({ a: 'à', e: 'è', i: 'ì', o: 'ò', u: 'ù', A: 'À', E: 'È', I: 'Ì', O: 'Ò', U: 'Ù' })[vowel])],
    // "Corigliano Rossano": the hyphen typed as a space.
    hyphen_as_space: (name) => [name.replace(/-/g, ' ')],
    // "Bolzano Bozen", "Bolzano-Bozen": the slash of a bilingual name.
    slash_as_space_or_hyphen: (name) => [name.replace(/\s*\/\s*/g, ' '), name.replace(/\s*\/\s*/g, '-')],
    // "Sant Antioco": the apostrophe typed as a space.
    apostrophe_as_space: (name) => [name.replace(/'/g, ' ')],
    // "Sant’Antioco": the apostrophes of word processors and phones (’ ‘ ´).
    typographic_apostrophes: (name) => ['\u2019', '\u2018', '\u00B4'].map((mark) => name.replace(/'/g, mark)),
    // "S. Agata Bolognese", "S.Giovanni in Persiceto": the abbreviation of
    // San, Santo, Santa, Santi and Sant'.
    abbreviated_saint: (name) => {
        const saint = /(^|[\s(-])(?:San|Santo|Santa|Santi)\s+|(^|[\s(-])Sant'\s*/gi;
        return [name.replace(saint, (all, a, b) => `${a ?? b ?? ''}S. `), name.replace(saint, (all, a, b) => `${a ?? b ?? ''}S.`)];
    },
    // "...Weinstrasse": ß as ss.
    sharp_s_as_ss: (name) => [name.replace(/ß/g, 'ss')],
};

// One space between words, none around: as the program looks a name up.
const tidy_spaces = (name) => name.replace(/\s+/g, ' ').trim();

// The spellings of the list's `entries` that the rules give, each with the
// entry's code and, as its kind, the rule that first gave it. Rules apply to
// the rules' results too, up to three in a row.
function spellings_of(entries) {
    const spellings = [];
    for (const entry of entries) {
        const seen = new Set([entry.typed]);
        let round = [entry.typed];
        for (let depth = 0; depth < 3 && round.length > 0; ++depth) {
            const next = [];
            for (const name of round)
                for (const [rule, spell] of Object.entries(spelling_rules))
                    for (const spelled of spell(name).map(tidy_spaces)) {
                        if (spelled === '' || seen.has(spelled))
                            continue;
                        seen.add(spelled);
                        next.push(spelled);
                        spellings.push({ typed: spelled, code: entry.code, kind: `spelling: ${rule}` });
                    }
            round = next;
        }
    }
    return spellings;
}

// --- The policy ---------------------------------------------------------------

// A ceased place whose bare name `holder`, a current place of another
// province, holds stands with its province, as "Calliano (AT)": the entry
// for `ceased` ({ typed, code, province }), or null when there is no such
// holder or the provinces do not tell the two apart.
function qualified_beside(holder, ceased) {
    if (!holder || holder.code === ceased.code || !holder.province || !ceased.province ||
        holder.province === ceased.province)
        return null;
    return { typed: `${ceased.typed} (${ceased.province})`, code: ceased.code, province: ceased.province,
        kind: 'ceased, qualified beside a current one' };
}

async function main() {
    const registry = registry_places();
    const municipalities = current_municipalities();

    // A municipality newer than the list of cadastral codes takes its code
    // from the registry: the current place of that name and province.
    for (const municipality of municipalities) {
        if (municipality.code)
            continue;
        const matches = registry.places.filter((place) => !place.state && place.current &&
            place.province === municipality.province &&
            place.name.toLowerCase() === municipality.name.toLowerCase());
        if (matches.length !== 1)
            throw new Error(`no single cadastral code for ${municipality.name} (${municipality.province})`);
        municipality.code = matches[0].code;
        special.push(`${municipality.name} (${municipality.province}), missing from the list of cadastral codes under its statistics number, takes ${municipality.code} from the historical registry.`);
    }

    // Every typed name of a current municipality: the whole official name, and
    // each language's name of a bilingual one.
    const current = [];
    for (const municipality of municipalities) {
        const names = new Set([municipality.name]);
        if (municipality.name.includes('/'))
            for (const part of municipality.name.split('/'))
                names.add(part.trim());
        for (const extra of extra_typed_names[municipality.name] || []) {
            names.add(extra);
            special.push(`${municipality.name} stands also as "${extra}".`);
        }
        for (const typed of names)
            current.push({ typed, code: municipality.code, province: municipality.province, kind: 'current' });
    }

    const entries = [];
    const taken = new Map();  // canonical name -> the entry that holds it
    const qualified = [];
    const merged = [];
    const dropped = [];
    const left_out = [];  // added names and spellings left out by the safety rule

    function group(list) {
        const forms = canonical_forms(list.map((entry) => entry.typed));
        const groups = new Map();
        list.forEach((entry, i) => {
            entry.canonical = forms[i];
            if (!groups.has(entry.canonical))
                groups.set(entry.canonical, []);
            groups.get(entry.canonical).push(entry);
        });
        return groups;
    }
    function add(entry) {
        entries.push(entry);
        taken.set(entry.canonical, entry);
    }
    const codes_of = (list) => new Set(list.map((entry) => entry.code));

    // Current municipalities: a name that two of them share stands only with
    // its province, as a user types it: "Castro (LE)".
    const qualified_current = [];
    for (const [, list] of group(current)) {
        if (codes_of(list).size === 1) {
            add(list[0]);
            continue;
        }
        for (const entry of list) {
            const typed = `${entry.typed} (${entry.province})`;
            qualified.push(`${entry.typed}: "${typed}" ${entry.code}`);
            qualified_current.push({ ...entry, typed, kind: 'current, qualified' });
        }
    }
    for (const [, list] of group(qualified_current))
        add(list[0]);

    // Foreign states, current before ceased. A state that shares its name with
    // a current municipality stands as "Name (stato estero)".
    const states = registry.places.filter((place) => place.state)
        .sort((a, b) => Number(b.current) - Number(a.current) || a.code.localeCompare(b.code));
    const state_entries = states.map((place) => ({ typed: place.name, code: place.code, current: place.current,
        ended: place.ended, kind: place.current ? 'state' : 'ceased state' }));
    for (const place of states)
        for (const alias of state_aliases[place.code] || []) {
            state_entries.push({ typed: alias, code: place.code, current: place.current, ended: place.ended,
                kind: place.current ? 'state' : 'ceased state' });
            special.push(`${place.name} (${place.code}) stands also as "${alias}".`);
        }
    // Every name of the state table, and the territories that the registry
    // lacks.
    const registry_state_codes = new Set(states.map((place) => place.code));
    for (const row of state_table())
        for (const name of row.names)
            state_entries.push({ typed: plain_cp1252(name), code: row.code, current: row.current, ended: row.ended,
                kind: registry_state_codes.has(row.code) ? 'state, name of the state table' : 'territory' });
    state_entries.sort((a, b) => Number(b.current) - Number(a.current));
    const qualified_states = [];
    for (const [canonical, list] of group(state_entries)) {
        const holder = taken.get(canonical);
        const first = list[0];
        if (holder) {
            if (holder.code === first.code)
                continue;
            if (!first.current) {
                dropped.push(`ceased state ${first.typed} ${first.code}: the name is a current municipality's`);
                continue;
            }
            const typed = `${first.typed} (stato estero)`;
            qualified.push(`${first.typed} (state): "${typed}" ${first.code}; the municipality keeps "${first.typed}" ${holder.code}`);
            qualified_states.push({ ...first, typed, kind: 'state, qualified' });
            continue;
        }
        const current_codes = codes_of(list.filter((entry) => entry.current));
        if (current_codes.size > 1) {
            dropped.push(`state name ${first.typed}: ${[...current_codes].join(' and ')} are both called so`);
            continue;
        }
        for (const other of list.slice(1))
            if (other.code !== first.code)
                dropped.push(`${other.kind} ${other.typed} ${other.code}: the name is ${first.kind} ${first.code}'s`);
        add(first);
    }
    for (const [, list] of group(qualified_states))
        add(list[0]);

    // Ceased municipalities, where no current municipality or state has the
    // name. One that shares its name with a current municipality under
    // another code is listed in the README: the people born there before the
    // change have the old code.
    const ceased = registry.places.filter((place) => !place.state && !place.current)
        .map((place) => ({ typed: place.name, code: place.code, province: place.province, ended: place.ended,
            kind: 'ceased' }));
    const qualified_ceased = [];
    const held_ceased = [];
    for (const [canonical, list] of group(ceased)) {
        const holder = taken.get(canonical);
        if (holder) {
            for (const entry of list) {
                if (entry.code === holder.code)
                    continue;
                merged.push({ name: holder.typed, current: holder.code, old: entry.code, until: entry.ended,
                    province: entry.province || '', state: holder.kind.includes('state') });
                const beside = qualified_beside(holder, entry);
                if (beside)
                    held_ceased.push({ ...entry, ...beside });
            }
            continue;
        }
        if (codes_of(list).size === 1) {
            add(list[0]);
            continue;
        }
        // Several ceased municipalities of one name stand with their provinces.
        for (const entry of list) {
            const typed = `${entry.typed} (${entry.province})`;
            qualified.push(`${entry.typed} (ceased): "${typed}" ${entry.code}`);
            qualified_ceased.push({ ...entry, typed, kind: 'ceased, qualified' });
        }
    }
    for (const entry of held_ceased)
        qualified.push(`${entry.typed.replace(/ \(..\)$/, '')} (ceased, beside a current one): "${entry.typed}" ${entry.code}`);
    for (const [canonical, list] of group([...qualified_ceased, ...held_ceased])) {
        if (taken.has(canonical) || codes_of(list).size > 1) {
            for (const entry of list)
                dropped.push(`ceased ${entry.typed} ${entry.code}: its name with its province is not unique`);
            continue;
        }
        add(list[0]);
    }

    // Every name that a place has or had as its own: an added spelling may
    // take none of another place's.
    // Rows without a cadastral code ("ND") name no place that a code can have.
    const archive = archive_rows().filter((row) => /^[A-Z][0-9]{3}$/.test(row.code))
        .map((row) => ({ ...row, name: plain_cp1252(row.name), second: plain_cp1252(row.second) }));
    const own = new Map();  // canonical name -> the codes of the places that have or had it
    {
        const names = [...current, ...state_entries, ...registry.places.map((place) => ({ typed: place.name, code: place.code })),
            ...archive.map((row) => ({ typed: row.name, code: row.code })),
            ...archive.filter((row) => row.second).map((row) => ({ typed: row.second, code: row.code }))];
        for (const [canonical, list] of group(names.map((entry) => ({ typed: entry.typed, code: entry.code }))))
            own.set(canonical, codes_of(list));
    }
    const others_own = (canonical, code) => [...(own.get(canonical) || [])].filter((other) => other !== code);

    // Second official names and the names used since 1900 of the archive, each
    // where it names one place and the list does not hold it yet.
    // A ceased municipality whose bare name a current one of another province
    // holds stands with its province, as "Calliano (AT)".
    const archive_names = [];
    const current_by_canonical = new Map();
    for (const entry of entries)
        if (entry.kind.startsWith('current'))
            current_by_canonical.set(entry.canonical, entry);
    const archive_forms = canonical_forms(archive.map((row) => row.name));
    archive.forEach((row, i) => {
        if (row.until < '1900-01-01')
            return;
        if (row.second)
            archive_names.push({ typed: row.second, code: row.code, province: row.province, kind: 'second name' });
        if (row.until.startsWith('9999'))
            return;
        archive_names.push({ typed: row.name, code: row.code, province: row.province, kind: 'old name' });
        const beside = qualified_beside(current_by_canonical.get(archive_forms[i]),
            { typed: row.name, code: row.code, province: row.province });
        if (beside)
            archive_names.push(beside);
    });
    add_unique(archive_names);

    // Short tables of names that people use for places whose official name
    // differs.
    add_unique(named_aliases(colloquial_names, 'colloquial name'));
    add_unique(named_aliases(common_state_names, 'common name of a state'));
    add_unique(named_aliases(state_forms, 'form of a state'));

    // The spellings that people type for every name of the list.
    add_unique(spellings_of(entries));

    // Adds the entries of `list` whose name the list does not hold, where the
    // name belongs to no other place and no entry of another code yields it.
    function add_unique(list) {
        for (const [canonical, group_list] of group(list)) {
            const holder = taken.get(canonical);
            const first = group_list[0];
            if (holder) {
                if (holder.code !== first.code)
                    left_out.push(`${first.kind} "${first.typed}" ${first.code}: the list has it as ${holder.code}'s`);
                continue;
            }
            const codes = codes_of(group_list);
            const others = others_own(canonical, first.code);
            if (codes.size > 1)
                left_out.push(`${first.kind} "${first.typed}": it names ${[...codes].join(', ')}`);
            else if (others.length > 0)
                left_out.push(`${first.kind} "${first.typed}" ${first.code}: it is ${others.join(', ')}'s name`);
            else
                add(first);
        }
    }

    // The entries of `table` ([typed, official name, why]) with the code that
    // the list gives the official name.
    function named_aliases(table, kind) {
        const forms = canonical_forms(table.map(([, official]) => official));
        return table.map(([typed, official], i) => {
            const holder = taken.get(forms[i]);
            if (!holder)
                throw new Error(`"${typed}" stands for "${official}", which the list does not hold`);
            return { typed, code: holder.code, kind };
        });
    }

    // The list itself, through the program's normalisation.
    fs.mkdirSync(output, { recursive: true });
    const input = Buffer.concat(entries.map((entry) => Buffer.concat([to_cp1252(entry.typed), Buffer.from(`\t${entry.code}\n`)])));
    const run = spawnSync(writer, ['write', path.join(output, 'comuni.txt'), path.join(output, 'comuni-typed.txt')],
        { input, stdio: ['pipe', 'inherit', 'inherit'] });
    if (run.status !== 0)
        throw new Error('comuni_writer write failed');

    // The names that the place field suggests while a user types.
    const suggestions = suggested_names(entries);
    fs.writeFileSync(path.join(output, 'comuni-nomi.txt'), Buffer.concat(suggestions.map(([typed, code]) =>
        Buffer.concat([to_cp1252(typed), Buffer.from(`\t${code}\r\n`)]))));
    console.log(`comuni-nomi: ${suggestions.length} names`);

    // The names whose code depends on the date of birth, with their spans.
    const periods = dated_names(name_spans(archive, registry), (canonical) => taken.get(canonical)?.code, own);
    // The ceased codes that a name of the list or a span gives, and the
    // successors that they lead to, each with its last day and successor.
    const ceased_list = ceased_codes(code_lives(archive, registry, state_table()));
    const ceased_by_code = new Map(ceased_list.map((entry) => [entry.code, entry]));
    const reached = new Set([...entries.map((entry) => entry.code), ...periods.codes]);
    for (const code of [...reached])
        for (let at = ceased_by_code.get(code); at && at.successor && !reached.has(at.successor);
            at = ceased_by_code.get(at.successor))
            reached.add(at.successor);
    const ceased_written = ceased_list.filter((entry) => reached.has(entry.code));
    const ceased_lines = ceased_written.map((entry) => Buffer.from(`${entry.code}\t${entry.last}` +
        (entry.successor ? `\t${entry.successor}` : '') + '\r\n'));
    fs.writeFileSync(path.join(output, 'comuni-periodi.txt'),
        Buffer.concat([...periods.lines, ...ceased_lines].sort(Buffer.compare)));
    fs.writeFileSync(path.join(output, 'comuni-periodi-typed.txt'), Buffer.concat(periods.checks));
    console.log(`comuni-periodi: ${periods.lines.length} lines (${periods.names} names, ${periods.spellings} spellings), ${ceased_lines.length} ceased codes`);

    // Each name of the list whose code ceased, typed as the list holds it,
    // on its code's last day and on the day after, with what the program
    // answers then: what the tests check through the program's registers.
    // The names that the dated spans answer are checked with those.
    const ceased_checks = [];
    for (const entry of entries) {
        const code = ceased_by_code.get(entry.code);
        if (!code || periods.dated.has(entry.canonical))
            continue;
        for (const day of [code.last, day_after(code.last)])
            ceased_checks.push(Buffer.concat([to_cp1252(entry.typed),
                Buffer.from(`\t${day}\t${code_on_day(entry.code, day, ceased_by_code)}\r\n`)]));
    }
    fs.writeFileSync(path.join(output, 'comuni-cessati-typed.txt'), Buffer.concat(ceased_checks.sort(Buffer.compare)));
    const data_day = newest_change(archive, registry, state_table());
    const list_codes = new Map();  // code -> the names of the list that give it
    for (const entry of entries)
        list_codes.set(entry.code, (list_codes.get(entry.code) || 0) + 1);
    const of_list = ceased_written.filter((entry) => list_codes.has(entry.code));
    const names_of = (list) => list.reduce((sum, entry) => sum + list_codes.get(entry.code), 0);
    const ceased_summary = {
        ceased_codes: ceased_written.length,
        ceased_with_successor: of_list.filter((entry) => entry.successor).length,
        ceased_without_successor: of_list.filter((entry) => !entry.successor).length,
        ceased_names_with_successor: names_of(of_list.filter((entry) => entry.successor)),
        ceased_names_without_successor: names_of(of_list.filter((entry) => !entry.successor)),
        ceased_without_list: of_list.filter((entry) => !entry.successor).map((entry) =>
            `- ${entry.code} ${reading_case(entry.last_name.toLowerCase().replace(/(^|[\s'-])(\p{L})/gu,
                (all, mark, letter) => mark + letter.toUpperCase()))} (${entry.last_province}), ${entry.last}`).join('\n'),
    };
    console.log(`ceased codes of the list: ${ceased_summary.ceased_with_successor} with a successor, ${ceased_summary.ceased_without_successor} without; data current to ${data_day}`);

    const counts = new Map();
    for (const entry of entries)
        counts.set(entry.kind, (counts.get(entry.kind) || 0) + 1);
    fs.writeFileSync(path.join(output, 'README.md'), readme({
        municipalities: municipalities.length, entries: entries.length, counts, qualified, merged, dropped,
        left_out, licences: registry.licences, periods, suggestions: suggestions.length, ceased_summary, data_day,
        period_lines: periods.lines.length + ceased_lines.length,
    }));
    console.log(`comuni: ${entries.length} lines (${[...counts].map(([kind, n]) => `${n} ${kind}`).join(', ')})`);
    require('./codes').write_code_places({ output, archive, registry, municipalities, states: state_table(), reading_case, to_cp1252, plain_cp1252 });
}

// --- The names to suggest ------------------------------------------------------

// The kinds of line whose names the place field suggests: each place once, as
// a person reads its name, and each language's name of a bilingual one. The
// other names and the spellings stand in the list only to be found.
const suggested_kinds = new Set(['current', 'current, qualified', 'state', 'state, qualified', 'territory',
    'ceased state', 'ceased', 'ceased, qualified', 'ceased, qualified beside a current one']);

// The particles that official names write in lower case after the first word.
const particles = new Set(['d', 'du', 'di', 'del', 'dello', 'della', 'dei', 'degli', 'delle', 'de', 'in', 'sul', 'sullo',
    'sulla', 'al', 'allo', 'alla', 'ai', 'agli', 'alle', 'e', 'ed', 'con', 'nel', 'nello', 'nella']);

// A ceased municipality's name as official names are written: the registry
// writes them in capitals of its own ("Vighizzolo D'este", "Bevilacqua-boschi",
// "Alano Di Piave"). A capital follows an apostrophe or a hyphen, and the
// particles after the first word are in lower case: "Vighizzolo d'Este".
function reading_case(name) {
    return name.replace(/(['-])(\p{Ll})/gu, (all, mark, letter) => mark + letter.toUpperCase())
        .replace(/(?<=[\s-])(\p{L}+)(?=[\s'-])/gu, (word) => (particles.has(word.toLowerCase()) ? word.toLowerCase() : word));
}

// The suggested names with their codes, in the order a reader expects: by
// letters without accents and case, then by the bytes.
function suggested_names(entries) {
    const sort_key = (name) => name.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
    return entries.filter((entry) => suggested_kinds.has(entry.kind))
        .map((entry) => (entry.kind.startsWith('ceased') && entry.kind !== 'ceased state'
            ? [reading_case(entry.typed), entry.code] : [entry.typed, entry.code]))
        .map(([typed, code]) => [typed, code, sort_key(typed)])
        .sort(([a, , ka], [b, , kb]) => (ka < kb ? -1 : ka > kb ? 1 : a < b ? -1 : a > b ? 1 : 0))
        .map(([typed, code]) => [typed, code]);
}

// --- The days each name named each code ---------------------------------------

const last_day = '9999-12-31';
const day_after = (day) => new Date(Date.parse(`${day}T00:00:00Z`) + 86400000).toISOString().slice(0, 10);
const day_before = (day) => new Date(Date.parse(`${day}T00:00:00Z`) - 86400000).toISOString().slice(0, 10);

// Every span of days during which a typed name named a code, first and last
// day included: the archive's names (each language's, and both with a
// slash, as bilingual places are written), each closed on the day before the
// registry ends its code where the archive is older; then the
// municipalities of the registry that the archive lacks, the newest ones.
// The foreign states have no spans: their first days in the registry are
// not the days they began.
function name_spans(archive, registry) {
    const registry_by_code = new Map(registry.places.map((place) => [place.code, place]));
    const archive_codes = new Set(archive.map((row) => row.code));
    const spans = [];
    for (const row of archive) {
        const place = registry_by_code.get(row.code);
        const last = row.until.startsWith('9999') && place && !place.current ? day_before(place.ended) : row.until;
        if (last < row.from)
            continue;
        const names = [row.name];
        if (row.second)
            names.push(row.second, `${row.name}/${row.second}`);
        for (const typed of names)
            spans.push({ typed, code: row.code, province: row.province, first: row.from, last });
    }
    for (const place of registry.places) {
        if (place.state || archive_codes.has(place.code) || !place.started)
            continue;
        const last = place.current ? last_day : day_before(place.ended);
        if (last >= place.started)
            spans.push({ typed: place.name, code: place.code, province: place.province, first: place.started, last });
    }
    return spans;
}

// The spans of one name, sorted, with the touching or overlapping spans of
// one code and province joined.
function joined_spans(spans) {
    const sorted = [...spans].sort((a, b) => a.code.localeCompare(b.code) || a.province.localeCompare(b.province) ||
        a.first.localeCompare(b.first));
    const joined = [];
    for (const span of sorted) {
        const previous = joined[joined.length - 1];
        if (previous && previous.code === span.code && previous.province === span.province &&
            (previous.last === last_day || span.first <= day_after(previous.last))) {
            if (span.last > previous.last)
                previous.last = span.last;
            continue;
        }
        joined.push({ code: span.code, province: span.province, first: span.first, last: span.last });
    }
    return joined.sort((a, b) => a.first.localeCompare(b.first) || a.code.localeCompare(b.code));
}

// The codes that `spans` give on `day`.
const codes_on = (spans, day) => new Set(spans.filter((span) => span.first <= day && day <= span.last)
    .map((span) => span.code));

// True when on some day the spans give exactly one code, and not `list_code`
// (the list's answer for the name, or undefined): the code then depends on
// the date of birth. The codes can change only on a span's first day or on
// the day after its last.
function depends_on_date(spans, list_code) {
    for (const span of spans)
        for (const day of [span.first, span.last === last_day ? null : day_after(span.last)]) {
            if (day === null)
                continue;
            const codes = codes_on(spans, day);
            if (codes.size === 1 && !codes.has(list_code))
                return true;
        }
    return false;
}

// The lines of comuni-periodi.txt (canonical names, as canonical_forms gives
// them, one byte a character): each name whose code depends on the date of
// birth with all its spans, and the spellings that people type for it,
// where a spelling is no other place's name and no other such name's
// spelling.
function dated_names(spans, list_code_of, own) {
    const forms = canonical_forms(spans.map((span) => span.typed));
    const groups = new Map();  // canonical name -> { typed names, spans }
    spans.forEach((span, i) => {
        if (!groups.has(forms[i]))
            groups.set(forms[i], { typed: new Set(), spans: [] });
        groups.get(forms[i]).typed.add(span.typed);
        groups.get(forms[i]).spans.push(span);
    });
    const dated = new Map();  // canonical name -> its joined spans
    for (const [canonical, group] of groups) {
        // A name that the list gives a foreign state stays the state's.
        const list_code = list_code_of(canonical);
        if (list_code && list_code.startsWith('Z'))
            continue;
        const joined = joined_spans(group.spans);
        if (depends_on_date(joined, list_code))
            dated.set(canonical, joined);
    }

    const spelled = [];  // [spelling, the canonical name it spells]
    for (const canonical of dated.keys())
        for (const typed of groups.get(canonical).typed)
            for (const spelling of spellings_of([{ typed, code: '' }]))
                spelled.push([spelling.typed, canonical]);
    const spelled_forms = canonical_forms(spelled.map(([typed]) => typed));
    const spellings = new Map();  // canonical spelling -> the canonical name, or null when two names yield it
    spelled.forEach(([, canonical], i) => {
        const spelling = spelled_forms[i];
        if (groups.has(spelling))
            return;
        const codes = new Set(dated.get(canonical).map((span) => span.code));
        const list_code = list_code_of(spelling);
        if ([...(own.get(spelling) || [])].some((code) => !codes.has(code)) || (list_code && !codes.has(list_code)))
            return;
        const earlier = spellings.get(spelling);
        spellings.set(spelling, earlier === undefined || earlier === canonical ? canonical : null);
    });
    const lines = [...dated].map(([canonical, name_spans]) => [canonical, [...groups.get(canonical).typed][0], name_spans]);
    const spelling_typed = new Map();
    spelled.forEach(([typed], i) => {
        if (!spelling_typed.has(spelled_forms[i]))
            spelling_typed.set(spelled_forms[i], typed);
    });
    for (const [spelling, canonical] of spellings)
        if (canonical !== null)
            lines.push([spelling, spelling_typed.get(spelling), dated.get(canonical)]);

    // Each line's typed name on the days where its answer can change, with
    // the code it then names, or "-" for none or two: what the tests check
    // through the program's dated register.
    const checks = [];
    for (const [, typed, name_spans] of lines) {
        const days = new Set();
        for (const span of name_spans) {
            days.add(span.first);
            days.add(span.last);
            if (span.last !== last_day)
                days.add(day_after(span.last));
        }
        for (const day of [...days].sort()) {
            const codes = codes_on(name_spans, day);
            checks.push(Buffer.concat([to_cp1252(plain_cp1252(typed)),
                Buffer.from(`\t${day}\t${codes.size === 1 ? [...codes][0] : '-'}\r\n`)]));
        }
    }
    return { names: dated.size, spellings: lines.length - dated.size,
        dated: new Set(lines.map(([name]) => name)),
        codes: new Set(lines.flatMap(([, , name_spans]) => name_spans.map((span) => span.code))),
        lines: lines.map(([name, , name_spans]) => Buffer.concat([Buffer.from(name, 'latin1'), Buffer.from(name_spans
            .map((span) => `\t${span.code} ${span.first} ${span.last} ${span.province}`).join('') + '\r\n')]))
            .sort(Buffer.compare),
        checks: checks.sort(Buffer.compare) };
}

// --- Ceased codes and their successors ------------------------------------------

// The words of a name in capitals without accents: "Presicce-Acquarica" is
// PRESICCE, ACQUARICA.
const name_words = (name) => name.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toUpperCase()
    .split(/[^A-Z]+/).filter((word) => word !== '');

// Words that tell no municipality from another: the particles, and the
// common words of place names. A saint's name is distinctive only with its
// title ("SAN GIORGIO").
const common_words = new Set(['D', 'DI', 'DEL', 'DELLO', 'DELLA', 'DEI', 'DEGLI', 'DELLE', 'DE', 'DA', 'IN', 'SU',
    'SUL', 'SULLO', 'SULLA', 'AL', 'ALLO', 'ALLA', 'AI', 'AGLI', 'ALLE', 'E', 'ED', 'CON', 'NEL', 'NELLO', 'NELLA',
    'IL', 'LO', 'LA', 'LE', 'I', 'GLI', 'L', 'A', 'SOPRA', 'SOTTO', 'MONTE', 'MONTI', 'CASTEL', 'CASTELLO',
    'VILLA', 'BORGO', 'ROCCA', 'TORRE', 'PIEVE', 'PONTE', 'VAL', 'VALLE', 'PORTO', 'ISOLA', 'CAMPO', 'COLLE',
    'POGGIO', 'TERME', 'MARINA', 'LIDO', 'CAPO', 'SUPERIORE', 'INFERIORE', 'ALTO', 'ALTA', 'BASSO', 'BASSA',
    'NUOVO', 'NUOVA', 'VECCHIO', 'VECCHIA', 'MARE', 'SCALO', 'BAGNI', 'SAN', 'SANTO', 'SANTA', 'SANT', 'SANTI',
    'SS', 'S', 'CITTA', 'PAESE', 'COMUNE', 'UNITI', 'RIUNITI']);
const saint_words = new Set(['SAN', 'SANTO', 'SANTA', 'SANT', 'SANTI', 'SS', 'S']);

// The distinctive word of a name, as a list of words: its first word that
// is not a common one, with the saint's title before it, or null.
function distinctive_word(words) {
    for (let i = 0; i < words.length; ++i)
        if (!common_words.has(words[i]))
            return i > 0 && saint_words.has(words[i - 1]) ? [words[i - 1], words[i]] : [words[i]];
    return null;
}

// True when the words `part` stand in `words` one after the other.
function holds_words(words, part) {
    for (let i = 0; i + part.length <= words.length; ++i)
        if (part.every((word, j) => words[i + j] === word))
            return true;
    return false;
}

// True when the name `successor` keeps the name `ceased`, whole or by its
// distinctive word: Corigliano-Rossano keeps Rossano, Presicce-Acquarica
// keeps Acquarica del Capo.
function keeps_name(successor, ceased) {
    const words = name_words(successor), ceased_words = name_words(ceased);
    if (ceased_words.length === 0)
        return false;
    if (holds_words(words, ceased_words))
        return true;
    const distinctive = distinctive_word(ceased_words);
    return distinctive !== null && holds_words(words, distinctive);
}

// Each cadastral code's life: its first and last valid day (9999-12-31
// while valid), and its name and province on its first and on its last day.
// The archive gives the municipalities' rows; the registry is newer, and
// ends the codes that it ends on the day before its end, as name_spans
// does; a code that the archive lacks takes the registry's days. A state
// ends on the earliest day that the registry or the table of foreign states
// ends it, so that no source has it valid after its end.
function code_lives(archive, registry, state_rows) {
    const lives = new Map();
    for (const row of archive) {
        const life = lives.get(row.code);
        if (!life) {
            lives.set(row.code, { code: row.code, first: row.from, last: row.until, first_name: row.name,
                first_province: row.province, last_name: row.name, last_province: row.province, state: false });
            continue;
        }
        if (row.from < life.first)
            Object.assign(life, { first: row.from, first_name: row.name, first_province: row.province });
        if (row.until > life.last)
            Object.assign(life, { last: row.until, last_name: row.name, last_province: row.province });
    }
    for (const place of registry.places) {
        const ended = place.current ? last_day : day_before(place.ended);
        const life = lives.get(place.code);
        if (!life) {
            if (!place.started || ended < place.started)
                continue;
            lives.set(place.code, { code: place.code, first: place.started, last: ended, first_name: place.name,
                first_province: place.province, last_name: place.name, last_province: place.province,
                state: place.state });
        } else if (ended < life.last) {
            life.last = ended;
        }
    }
    for (const row of state_rows) {
        if (!row.ended)
            continue;
        const life = lives.get(row.code);
        const ended = day_before(row.ended);
        if (!life)
            lives.set(row.code, { code: row.code, first: '0001-01-01', last: ended, first_name: row.names[0],
                first_province: 'EE', last_name: row.names[0], last_province: 'EE', state: true });
        else if (ended < life.last)
            life.last = ended;
    }
    return lives;
}

// True when the names share a word that is not a common one: Calvi San
// Nazzaro and San Nazzaro.
function shares_a_word(name, other) {
    const words = new Set(name_words(name).filter((word) => !common_words.has(word)));
    return name_words(other).some((word) => words.has(word));
}

// The ceased codes, each with its successor where the sources show one: a
// municipality created on the day after the ceased code's last, in the same
// province, whose name keeps the ceased name whole or by its distinctive
// word. Where another municipality created that day in the province shares
// a word of the ceased name (Calvi San Nazzaro split into Calvi and San
// Nazzaro), there is none. A state has no successor.
function ceased_codes(lives) {
    const created_on = new Map();  // first day -> the lives that began on it
    for (const life of lives.values())
        if (!life.state) {
            if (!created_on.has(life.first))
                created_on.set(life.first, []);
            created_on.get(life.first).push(life);
        }
    return [...lives.values()].filter((life) => life.last !== last_day)
        .sort((a, b) => a.code.localeCompare(b.code))
        .map((life) => ({ ...life, successor: life.state ? null : successor_by_name(life, created_on) }));
}

// The rule successor_by_name: the code of the one municipality of
// `created_on` (first day -> the lives that began on it) created on the day
// after the ceased `life`'s last, in its province, that shares a word of its
// name, when that one keeps the name whole or by its distinctive word; or
// null.
function successor_by_name(life, created_on) {
    const fits = (created_on.get(day_after(life.last)) || []).filter((other) => other.code !== life.code &&
        other.first_province === life.last_province && shares_a_word(life.last_name, other.first_name));
    return fits.length === 1 && keeps_name(fits[0].first_name, life.last_name) ? fits[0].code : null;
}

// What the program answers for a code on `day`: the code while it is valid,
// then its successor's, and so on; "ceased DAY" when a code on the way has
// no successor.
function code_on_day(code, day, ceased_by_code) {
    for (let step = 0; step <= 16; ++step) {
        const ceased = ceased_by_code.get(code);
        if (!ceased || day <= ceased.last)
            return code;
        if (!ceased.successor)
            return `cessato ${ceased.last}`;
        code = ceased.successor;
    }
    throw new Error(`the successors of ${code} run in a loop`);
}

// The day of the newest change that the sources record: the latest day on
// which a code began, was renamed or ended.
function newest_change(archive, registry, state_rows) {
    const days = [];
    for (const row of archive) {
        days.push(row.from);
        if (row.until !== last_day)
            days.push(day_after(row.until));
    }
    for (const place of registry.places)
        days.push(place.started || '', place.current ? '' : place.ended || '');
    for (const row of state_rows)
        days.push(row.ended);
    return days.filter((day) => /^\d{4}-\d\d-\d\d$/.test(day) && day !== last_day).sort().pop();
}

// --- data/README.md -------------------------------------------------------------

// What each kind of line of the list is, for the README.
const kind_descriptions = {
    'current': 'current municipalities: each official name, and each language\'s name of a bilingual one ("Bolzano/Bozen", "Bolzano", "Bozen")',
    'current, qualified': 'current municipalities whose name another one shares, with the province',
    'state': 'current foreign states',
    'state, qualified': 'current foreign states whose name a municipality has',
    'state, name of the state table': 'the other names of states in the table of foreign states (official, alternative and English names)',
    'territory': 'territories with a code of their own that only the table of foreign states lists ("Porto Rico")',
    'ceased state': 'ceased foreign states, where the name is free',
    'ceased': 'ceased municipalities, where no current municipality or state has the name',
    'ceased, qualified': 'ceased municipalities whose name another ceased one shares, with the province',
    'ceased, qualified beside a current one': 'names of ceased municipalities that a current one of another province holds, with the province ("Calliano (AT)")',
    'old name': 'names used since 1900 that the place has no longer, with the code it had under them ("Capaccio")',
    'second name': 'second official names of the archive, in the other language ("Aoste", "Trst")',
    'colloquial name': 'colloquial names of cities, from a short table in the generator',
    'common name of a state': 'common names of states, from a short table in the generator ("Stati Uniti", "Russia")',
    'form of a state': 'forms in which people write states, present and past, from a table in the generator: I for J, abbreviations, names without their article or "d\'", former names ("Iugoslavia", "RDT", "Zaire")',
    'spelling: without_accents': 'rule without_accents: no accents ("Forli", "Cantu")',
    'spelling: accent_as_apostrophe': 'rule accent_as_apostrophe: the accent typed as an apostrophe ("Forli\'")',
    'spelling: apostrophe_as_accent': 'rule apostrophe_as_accent: a final vowel\'s apostrophe of the state table read as its accent ("Città")',
    'spelling: hyphen_as_space': 'rule hyphen_as_space: a hyphen typed as a space ("Corigliano Rossano")',
    'spelling: slash_as_space_or_hyphen': 'rule slash_as_space_or_hyphen: the slash of a bilingual name as a space or a hyphen',
    'spelling: apostrophe_as_space': 'rule apostrophe_as_space: an apostrophe typed as a space ("Sant Antioco")',
    'spelling: typographic_apostrophes': 'rule typographic_apostrophes: the apostrophe as ’ ‘ or ´',
    'spelling: abbreviated_saint': 'rule abbreviated_saint: "S." and "S." without the space for San, Santo, Santa, Santi and Sant\'',
    'spelling: sharp_s_as_ss': 'rule sharp_s_as_ss: ß as ss ("Weinstrasse")',
};

// The README's template with each {{name}} replaced by values[name].
function fill_template(template, values) {
    return template.replace(/\{\{(\w+)\}\}/g, (all, name) => {
        if (values[name] === undefined)
            throw new Error(`the README's template names {{${name}}}, which the generator does not give`);
        return String(values[name]);
    });
}

// data/README.md, from tools/comuni/readme-template.md.
function readme({ municipalities, entries, counts, qualified, merged, dropped, left_out, licences, periods,
    suggestions, ceased_summary, data_day, period_lines }) {
    const lines = (list) => list.map((line) => `- ${line}`).join('\n') || '- none';
    const kind_rows = [...counts].map(([kind, n]) => {
        if (!kind_descriptions[kind])
            throw new Error(`the kind "${kind}" has no description`);
        return `| ${n} | ${kind_descriptions[kind]} |`;
    }).join('\n');
    const merged_rows = merged.filter((row) => !row.state)
        .sort((a, b) => a.name.localeCompare(b.name, 'it') || a.old.localeCompare(b.old))
        .map((row) => `| ${row.name} | ${row.current} | ${row.old} (${row.province}) | ${row.until} |`).join('\n');
    const licence_lines = licences.map((l) => `- ${l.name} (${l.url}): ${l.license}, ${l.licenseUrl}` +
        (l.termsAndConditions ? `; terms: ${l.termsAndConditions}` : '') + (l.authors ? `; authors: ${l.authors}` : ''));
    return fill_template(fs.readFileSync(path.join(__dirname, 'readme-template.md'), 'utf8'), {
        municipalities, entries, kind_rows, merged_rows, suggestions,
        period_names: periods.names, period_spellings: periods.spellings, period_lines, data_day, ...ceased_summary,
        licences: licence_lines.join('\n'), qualified: lines(qualified), dropped: lines(dropped),
        left_out: lines(left_out), special: lines(special),
    });
}

main().catch((error) => {
    console.error(`comuni: ${error.message}`);
    process.exit(1);
});
