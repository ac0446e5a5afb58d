// The list generator's sources and their encodings: the readers of the files
// of data/sources, Windows-1252, and the program's normalisation of names.
'use strict';

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');

// --- Windows-1252 -------------------------------------------------------------

// The Windows-1252 bytes 0x80 to 0x9F that are not the Unicode code point of
// the same value.
const cp1252_high = {
    0x20AC: 0x80, 0x201A: 0x82, 0x0192: 0x83, 0x201E: 0x84, 0x2026: 0x85, 0x2020: 0x86, 0x2021: 0x87,
    0x02C6: 0x88, 0x2030: 0x89, 0x0160: 0x8A, 0x2039: 0x8B, 0x0152: 0x8C, 0x017D: 0x8E, 0x2018: 0x91,
    0x2019: 0x92, 0x201C: 0x93, 0x201D: 0x94, 0x2022: 0x95, 0x2013: 0x96, 0x2014: 0x97, 0x02DC: 0x98,
    0x2122: 0x99, 0x0161: 0x9A, 0x203A: 0x9B, 0x0153: 0x9C, 0x017E: 0x9E, 0x0178: 0x9F,
};

// The Windows-1252 bytes of `text`; throws where a character has none.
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

// The text of the Windows-1252 bytes `buffer`.
function from_cp1252(buffer) {
    const back = Object.fromEntries(Object.entries(cp1252_high).map(([point, byte]) => [byte, Number(point)]));
    return Array.from(buffer, (byte) => String.fromCodePoint(back[byte] ?? byte)).join('');
}

// `text` without its accents and other diacritics: "Forlì" as "Forli",
// "Soči" as "Soci". Every part of the generator strips accents through it.
function strip_accents(text) {
    return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').normalize('NFC');
}

// A name with the letters that Windows-1252 cannot hold ("Soči") written as
// their plain letters, as the program folds the letters that it can hold.
function plain_cp1252(name) {
    return Array.from(name, (ch) => {
        const point = ch.codePointAt(0);
        if (point < 0x80 || (point >= 0xA0 && point <= 0xFF) || cp1252_high[point] !== undefined)
            return ch;
        return strip_accents(ch);
    }).join('');
}

// The canonical form of each of the typed `names`, from the program's own
// normalisation in `writer`, the comuni_writer program.
function canonical_forms(writer, names) {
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

const source_text = (folder, file) => fs.readFileSync(path.join(folder, file), 'utf8').replace(/^\uFEFF/, '');
const source_tsv = (folder, file) => source_text(folder, file).split('\n').filter((line) => line !== '')
    .map((line) => line.split('\t'));
const source_json = (folder, file) => JSON.parse(source_text(folder, file));

// Names of the national list that the source spells wrongly: a letter that
// Windows-1252 cannot hold came out as '?'. It is written as the plain letter,
// as the program folds the letters with a diacritic that it can hold.
const current_name_repairs = {
    "Savogna d'Isonzo-Sovodnje ob So?i": "Savogna d'Isonzo-Sovodnje ob Soci",
};

// `name` of `source`, decoded again where its bytes were read as Latin-1;
// each repair is noted in `special`. The historical registry holds a few
// such names in UTF-8 ("CittÃ  della Pieve", where a last "Ã" has lost the
// second byte of its "à") and in Windows-1252, whose 0x80 to 0x9F came out
// as the control characters U+0080 to U+009F.
function repair_mojibake(name, source, special) {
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

// The current municipalities of the national list: { name, province, istat,
// code }, the code undefined where the list of codes lacks it.
function current_municipalities(folder, special) {
    return source_tsv(folder, 'municipalities-2024.tsv').map(([raw_name, province, istat, code]) => {
        let name = repair_mojibake(raw_name, 'national list', special);
        if (current_name_repairs[name]) {
            special.push(`"${name}" (${province}) is written "${current_name_repairs[name]}".`);
            name = current_name_repairs[name];
        }
        return { name, province, istat, code: code || undefined };
    });
}

// The historical registry: its data's licences, and every code with its
// name, province and first and last valid day.
function registry_places(folder, special) {
    return {
        licences: source_json(folder, 'registry-sources.json'),
        places: source_tsv(folder, 'registry.tsv').map(([code, name, province, started, ended]) => ({
            name: repair_mojibake(name, 'historical registry', special),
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
// second-language name, code, province and the days it was valid. Rows
// without a cadastral code ("ND") name no place that a code can have and are
// left out; the names are written in Windows-1252's letters.
function archive_rows(folder) {
    const lines = source_text(folder, 'ANPR_archivio_comuni.csv').split(/\r?\n/).filter((line) => line !== '');
    const header = csv_fields(lines[0]);
    return lines.slice(1).map((line) => {
        const fields = csv_fields(line);
        const row = Object.fromEntries(header.map((name, i) => [name, fields[i] || '']));
        return { name: plain_cp1252(row.DENOMINAZIONE_IT), second: plain_cp1252(row.ALTRADENOMINAZIONE),
            code: row.CODCATASTALE, province: row.SIGLAPROVINCIA, from: row.DATAISTITUZIONE, until: row.DATACESSAZIONE };
    }).filter((row) => /^[A-Z][0-9]{3}$/.test(row.code));
}

// The table of foreign states and territories: each code with its official
// and other names and the day it was deleted, if it was.
function state_table(folder) {
    const rows = [...source_json(folder, 'countries.json'), ...source_json(folder, 'deleted-countries.json'),
        ...source_json(folder, 'countries-patch.json')];
    return rows.map((row) => ({
        code: row.code,
        current: !row.date_deleted,
        ended: row.date_deleted ? row.date_deleted.slice(0, 10) : '',
        names: [row.name, row.name_alt, row.name_alt_en].filter((name) => name && !name.includes(',')),
    }));
}

// A day YYYY-MM-DD that the calendar has.
const is_day = (text) => /^\d{4}-\d\d-\d\d$/.test(text) && !Number.isNaN(Date.parse(`${text}T00:00:00Z`)) &&
    new Date(`${text}T00:00:00Z`).toISOString().slice(0, 10) === text;

// The rows of the TAB-separated table `file` of `folder`, UTF-8, whose first
// line that is not a comment (#) names its columns, which must be `columns`:
// each row an object of its fields with its `line` number. `refusal` gives,
// for a row, why it does not fit its columns, or null. Throws, naming the
// file and the line, where a line has not as many fields as the header or is
// refused, so that make comuni stops there.
function source_table(folder, file, columns, refusal) {
    const rows = [];
    let header = null;
    source_text(folder, file).split(/\r?\n/).forEach((text, i) => {
        if (text === '' || text.startsWith('#'))
            return;
        const fields = text.split('\t');
        const where = `data/sources/${file} line ${i + 1}`;
        if (header === null) {
            if (fields.join('\t') !== columns.join('\t'))
                throw new Error(`${where}: the header is not "${columns.join(' TAB ')}"`);
            header = fields;
            return;
        }
        if (fields.length !== columns.length)
            throw new Error(`${where}: ${fields.length} fields where the header names ${columns.length} (${columns.join(', ')})`);
        const row = Object.fromEntries(columns.map((column, at) => [column, fields[at]]));
        const refused = refusal(row);
        if (refused)
            throw new Error(`${where}: ${refused}: "${text}"`);
        rows.push({ ...row, line: where });
    });
    if (header === null)
        throw new Error(`data/sources/${file}: no header line`);
    return rows;
}

const is_municipality_code = (text) => /^[A-Y][0-9]{3}$/.test(text);
const is_state_code = (text) => /^Z[0-9]{3}$/.test(text);
const is_province = (text) => /^[A-Z]{2}$/.test(text);
// A name as a source writes it: not empty, no spaces around it or twice.
const is_name = (text) => text !== '' && text === text.trim() && !/\s\s/.test(text);

// The changes after the other sources' newest, from variazioni-2026.tsv:
// { from, change, code, name, prov, into, source, line }. A created or
// ceased place has its first day; a name in use ("also-named") has "-"; only
// a ceased one has the code of the municipality that its place joined.
function change_rows(folder) {
    return source_table(folder, 'variazioni-2026.tsv', ['from', 'change', 'code', 'name', 'prov', 'into', 'source'],
        (row) => {
            if (!['created', 'ceased', 'also-named'].includes(row.change))
                return `the change "${row.change}" is none of created, ceased, also-named`;
            if (row.change === 'also-named' ? row.from !== '-' : !is_day(row.from))
                return row.change === 'also-named' ? 'a name in use has "-" as its day' : `"${row.from}" is no day YYYY-MM-DD`;
            if (!is_municipality_code(row.code))
                return `"${row.code}" is no municipality's cadastral code`;
            if (!is_name(row.name))
                return `"${row.name}" is no name`;
            if (!is_province(row.prov))
                return `"${row.prov}" is no province`;
            if (row.change === 'ceased' ? !is_municipality_code(row.into) : row.into !== '-')
                return row.change === 'ceased' ? `"${row.into}" is no municipality's cadastral code` : 'only a ceased place has "into"';
            if (row.source === '')
                return 'the source is missing';
            return null;
        });
}

// The foreign territories with a code of their own that the table of
// foreign states lacks, from territori-esteri.tsv: { code, name, also, line },
// `also` the other names people type.
function territory_rows(folder) {
    return source_table(folder, 'territori-esteri.tsv', ['code', 'name', 'also'], (row) => {
        if (!is_state_code(row.code))
            return `"${row.code}" is no foreign state's cadastral code`;
        if (!is_name(row.name))
            return `"${row.name}" is no name`;
        if (row.also !== '' && !row.also.split('|').every(is_name))
            return `"${row.also}" is not names separated by |`;
        return null;
    }).map((row) => ({ ...row, also: row.also === '' ? [] : row.also.split('|') }));
}

// The codes that foreign states had before their present ones, which codes
// held today still carry, from codici-stati-precedenti.tsv: { code, name,
// present, source, line }, `present` the state's code today. No source gives
// the day each one stopped being assigned.
function earlier_state_code_rows(folder) {
    return source_table(folder, 'codici-stati-precedenti.tsv', ['code', 'name', 'present', 'source'], (row) => {
        if (!is_state_code(row.code))
            return `"${row.code}" is no foreign state's cadastral code`;
        if (!is_name(row.name))
            return `"${row.name}" is no name`;
        if (!is_state_code(row.present) || row.present === row.code)
            return `"${row.present}" is no other foreign state's cadastral code`;
        if (row.source === '')
            return 'the source is missing';
        return null;
    });
}

// Every source of `folder`: { registry, municipalities, archive, state_rows,
// changes, territories, earlier_state_codes }.
// The readers note their repairs in `special`, the registry's first.
function read_sources(folder, special) {
    return {
        registry: registry_places(folder, special),
        municipalities: current_municipalities(folder, special),
        archive: archive_rows(folder),
        state_rows: state_table(folder),
        changes: change_rows(folder),
        territories: territory_rows(folder),
        earlier_state_codes: earlier_state_code_rows(folder),
    };
}

module.exports = { to_cp1252, strip_accents, plain_cp1252, canonical_forms, read_sources };
