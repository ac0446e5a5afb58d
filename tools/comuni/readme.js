// data/README.md, the list's documentation, filled in from
// tools/comuni/readme-template.md with what the generator counted and noted.
'use strict';

const fs = require('fs');
const path = require('path');
const { reading_case } = require('./suggestions');
const { incorporations } = require('./periods');

// What each kind of line of the list is, for the README.
const kind_descriptions = {
    'current': 'current municipalities: each official name, and each language\'s name of a bilingual one ("Bolzano/Bozen", "Bolzano", "Bozen")',
    'current, qualified': 'current municipalities whose name another one shares, with the province',
    'state': 'current foreign states',
    'state, qualified': 'current foreign states whose name a municipality has',
    'state, name of the state table': 'the other names of states in the table of foreign states (official, alternative and English names)',
    'territory': 'territories with a code of their own that only the table of foreign states or `territori-esteri.tsv` lists ("Porto Rico", "Macao")',
    'territory, other name': 'other names people type for the territories of `territori-esteri.tsv` ("Macau", "Jersey")',
    'ceased state': 'ceased foreign states, where the name is free',
    'ceased': 'ceased municipalities, where no current municipality or state has the name',
    'ceased, qualified': 'ceased municipalities whose name another ceased one shares, with the province',
    'ceased, qualified beside a current one': 'names of ceased municipalities that a current one of another province holds, with the province ("Calliano (AT)")',
    'old name': 'names used since 1900 that the place has no longer, with the code it had under them ("Capaccio")',
    'name in use': 'names that municipalities use beside the official one, from `variazioni-2026.tsv` ("Jonadi")',
    'second name': 'second official names of the archive, in the other language ("Aoste", "Trst")',
    'colloquial name': 'colloquial names of cities, from a short table in the generator',
    'common name of a state': 'common names of states, from a short table in the generator ("Stati Uniti", "Russia")',
    'official name of a state': 'official names of states as documents write them, from a table in the generator ("Regno Unito di Gran Bretagna e Irlanda del Nord", "Repubblica Francese")',
    'form of a state': 'forms in which people write states, present and past, from a table in the generator: I for J, abbreviations, names without their article or "d\'", former names ("Iugoslavia", "RDT", "Zaire")',
    'spelling: without_accents': 'rule without_accents: no accents ("Forli", "Cantu")',
    'spelling: accent_as_apostrophe': 'rule accent_as_apostrophe: the accent typed as an apostrophe ("Forli\'")',
    'spelling: apostrophe_as_accent': 'rule apostrophe_as_accent: a final vowel\'s apostrophe of the state table read as its accent ("Città")',
    'spelling: hyphen_as_space': 'rule hyphen_as_space: a hyphen typed as a space ("Corigliano Rossano")',
    'spelling: hyphen_without_spaces': 'rule hyphen_without_spaces: a hyphen between spaces typed without them, or without one ("Tripi-Abakainon")',
    'spelling: merged_names_with_hyphen': 'rule merged_names_with_hyphen: a municipality created from a merger whose name joins the merged names with a space, with a hyphen between them ("Castegnero-Nanto")',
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

// A code's name on its last day, as comuni-codici.txt writes it.
const shown_name = (life) => (life ? life.last_name : '');

// A ceased code's name and province on its last day.
const shown = (entry) => `${shown_name(entry)} (${entry.last_province})`;

// The README's figures of the ceased codes that `list` writes and its names
// give: how many have a successor, how many names give them, and the list
// of those without one.
function ceased_summary(list) {
    const list_codes = new Map();  // code -> how many names of the list give it
    for (const entry of list.entries)
        list_codes.set(entry.code, (list_codes.get(entry.code) || 0) + 1);
    const of_list = list.ceased_written.filter((entry) => list_codes.has(entry.code));
    const with_successor = of_list.filter((entry) => entry.successor);
    const without_successor = of_list.filter((entry) => !entry.successor);
    const names_of = (ceased) => ceased.reduce((sum, entry) => sum + list_codes.get(entry.code), 0);
    return {
        ceased_codes: list.ceased_written.length,
        ceased_with_successor: with_successor.length,
        ceased_without_successor: without_successor.length,
        ceased_names_with_successor: names_of(with_successor),
        ceased_names_without_successor: names_of(without_successor),
        ceased_without_list: without_successor.map((entry) => `- ${entry.code} ${shown(entry)}, ${entry.last}`).join('\n'),
        derived_successors: list.ceased_written.filter((entry) => entry.successor && entry.rule !== 'given')
            .map((entry) => `- ${entry.rule}: ${entry.code} ${shown(entry)}, ${entry.last}, into ${entry.successor} ` +
                `${shown_name(list.ceased_by_code.get(entry.successor) || list.lives.get(entry.successor))}`).join('\n') || '- none',
        incorporations: [...incorporations].map(([code, { into, note }]) => `  - ${code} into ${into}: ${note}`).join('\n'),
    };
}

// data/README.md for `list`, once every step has filled it in, from
// tools/comuni/readme-template.md: `counts` gives the lines of each kind,
// `summary` the ceased codes' figures, `data_day` the newest change's day.
function readme(list, counts, summary, data_day) {
    const lines = (notes) => notes.map((line) => `- ${line}`).join('\n') || '- none';
    const kind_rows = [...counts].map(([kind, n]) => {
        if (!kind_descriptions[kind])
            throw new Error(`the kind "${kind}" has no description`);
        return `| ${n} | ${kind_descriptions[kind]} |`;
    }).join('\n');
    const merged_rows = list.merged.filter((row) => !row.state)
        .sort((a, b) => a.name.localeCompare(b.name, 'it') || a.old.localeCompare(b.old))
        .map((row) => `| ${row.name} | ${row.current} | ${row.old} (${row.province}) | ${row.until} |`).join('\n');
    const licence_lines = list.registry.licences.map((l) => `- ${l.name} (${l.url}): ${l.license}, ${l.licenseUrl}` +
        (l.termsAndConditions ? `; terms: ${l.termsAndConditions}` : '') + (l.authors ? `; authors: ${l.authors}` : ''));
    return fill_template(fs.readFileSync(path.join(__dirname, 'readme-template.md'), 'utf8'), {
        municipalities: list.municipalities.length, municipalities_2024: list.municipalities_2024, entries: list.entries.length, kind_rows, merged_rows,
        suggestions: list.suggestions, provinces: list.provinces, period_names: list.periods.names, period_spellings: list.periods.spellings,
        period_lines: list.periods.lines.length + list.ceased_written.length, data_day, ...summary,
        licences: licence_lines.join('\n'), qualified: lines(list.qualified), dropped: lines(list.dropped),
        left_out: lines(list.left_out), special: lines(list.special),
        changes_applied: lines(list.changes_applied), territories: list.territories.length,
        earlier_state_codes: list.earlier_state_codes.length,
    });
}

module.exports = { ceased_summary, readme };
