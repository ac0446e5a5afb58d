// The list generator's spelling rules: the spellings of a name that people
// type for it, each rule a named function.
'use strict';

const { strip_accents } = require('./sources');

// The accented vowels of Italian names, each with its plain vowel.
const vowels_with_accents = { à: 'a', è: 'e', é: 'e', ì: 'i', í: 'i', ò: 'o', ó: 'o', ù: 'u', ú: 'u',
    À: 'A', È: 'E', É: 'E', Ì: 'I', Í: 'I', Ò: 'O', Ó: 'O', Ù: 'U', Ú: 'U' };
const accented = new RegExp(`[${Object.keys(vowels_with_accents).join('')}]`, 'g');

// Each rule gives the spellings of a name that people type for it, or none.
// They are applied to every name of the list and to each other's results.
const spelling_rules = {
    // "Forli", "Cantu", "Aglie", "Steverjan": no letter with a diacritic.
    without_accents: (name) => [strip_accents(name)],
    // "Forli'", "Cantu'": the accent typed as an apostrophe.
    accent_as_apostrophe: (name) => [name.replace(accented, (ch) => `${vowels_with_accents[ch]}'`)],
    // "Citta'" of the state table, read as "Città": a final vowel's apostrophe.
    apostrophe_as_accent: (name) => [name.replace(/([aeiouAEIOU])'(?=\s|$)/g,
        (all, vowel) => ({ a: 'à', e: 'è', i: 'ì', o: 'ò', u: 'ù', A: 'À', E: 'È', I: 'Ì', O: 'Ò', U: 'Ù' })[vowel])],
    // "Corigliano Rossano": the hyphen typed as a space.
    hyphen_as_space: (name) => [name.replace(/-/g, ' ')],
    // "Tripi-Abakainon", "Tripi -Abakainon", "Tripi- Abakainon": a hyphen
    // between spaces typed without them, or without the one after or before it.
    hyphen_without_spaces: (name) => ['-', ' -', '- '].map((hyphen) => name.replace(/\s+-\s+/g, hyphen)),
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

module.exports = { spellings_of };
