// The names that the place field suggests while a user types, in the order a
// reader expects, and the reading case of the registry's capitals.
'use strict';

const { strip_accents } = require('./sources');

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
    const sort_key = (name) => strip_accents(name).toLowerCase();
    return entries.filter((entry) => suggested_kinds.has(entry.kind))
        .map((entry) => (entry.kind.startsWith('ceased') && entry.kind !== 'ceased state'
            ? [reading_case(entry.typed), entry.code] : [entry.typed, entry.code]))
        .map(([typed, code]) => [typed, code, sort_key(typed)])
        .sort(([a, , ka], [b, , kb]) => (ka < kb ? -1 : ka > kb ? 1 : a < b ? -1 : a > b ? 1 : 0))
        .map(([typed, code]) => [typed, code]);
}

module.exports = { reading_case, suggested_names };
