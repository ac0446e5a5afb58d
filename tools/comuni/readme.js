// data/README.md, the list's documentation, filled in from
// tools/comuni/readme-template.md with what the generator counted and noted.
'use strict';

const fs = require('fs');
const path = require('path');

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
    suggestions, ceased_summary, data_day, period_lines, special }) {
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

module.exports = { readme };
