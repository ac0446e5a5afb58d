// The list generator's changes newer than the archive and the registry, from
// data/sources/variazioni-2026.tsv, and the foreign territories that the
// table of foreign states lacks, from data/sources/territori-esteri.tsv:
// each applied by a named step of generate.js to what the sources give.
'use strict';

const { last_day } = require('./periods');

// The rows of `list.changes` of the kind `change`.
const changes_of = (list, change) => list.changes.filter((row) => row.change === change);

// A change row as the README lists it.
const change_note = (row, what) => `${row.from === '-' ? '' : `${row.from}: `}${row.name} (${row.prov}) ${row.code} ${what}; ${row.source}.`;

// The registry's current municipality of `code`, or null.
const current_place = (list, code) => list.registry.places.find((place) => place.code === code && !place.state &&
    place.current) || null;

// Applies the created and the ceased municipalities, the created first, so
// that a ceased place can go into one created that day. A created one joins
// the national list and the registry from its first day; a ceased one
// leaves the national list, and the registry ends its code on the change's
// day, so that its last day is the day before; its successor is the code of
// the change, whether that municipality is new or already existed (an
// incorporation, which the archive cannot show). Each change is noted in
// `list.changes_applied` for the README.
function apply_created_and_ceased(list) {
    for (const row of changes_of(list, 'created')) {
        if (list.registry.places.some((place) => place.code === row.code) ||
            list.municipalities.some((municipality) => municipality.code === row.code))
            throw new Error(`${row.line}: ${row.code} is already in the sources`);
        list.municipalities.push({ name: row.name, province: row.prov, istat: '', code: row.code });
        list.registry.places.push({ name: row.name, code: row.code, province: row.prov, state: false, current: true,
            started: row.from, ended: last_day });
        list.changes_applied.push(change_note(row, 'created'));
    }
    for (const row of changes_of(list, 'ceased')) {
        const place = current_place(list, row.code);
        const at = list.municipalities.findIndex((municipality) => municipality.code === row.code);
        if (!place || at < 0 || place.province !== row.prov)
            throw new Error(`${row.line}: ${row.code} is no current municipality of ${row.prov}`);
        if (!current_place(list, row.into) || row.into === row.code)
            throw new Error(`${row.line}: ${row.into} is no other current municipality`);
        if (place.started >= row.from)
            throw new Error(`${row.line}: ${row.code} begins on ${place.started}, not before ${row.from}`);
        list.municipalities.splice(at, 1);
        place.current = false;
        place.ended = row.from;
        list.successors.set(row.code, row.into);
        list.changes_applied.push(change_note(row, `ceased, into ${row.into}`));
    }
}

// The names in use for unchanged codes ("also-named"), as entries of the
// list: each of a current municipality of its province.
function names_in_use(list) {
    return changes_of(list, 'also-named').map((row) => {
        const place = current_place(list, row.code);
        if (!place || place.province !== row.prov)
            throw new Error(`${row.line}: ${row.code} is no current municipality of ${row.prov}`);
        return { typed: row.name, code: row.code, province: row.prov, kind: 'name in use' };
    });
}

// The spelling of a municipality created from the merger of others whose
// name joins theirs with spaces, with a hyphen between them, as people
// write such names ("Castegnero-Nanto"), as entries of the list.
function merged_names_with_hyphen(list) {
    const entries = [];
    for (const row of changes_of(list, 'created')) {
        const merged = changes_of(list, 'ceased').filter((ceased) => ceased.into === row.code && ceased.from === row.from)
            .map((ceased) => ceased.name)
            .filter((name) => row.name.includes(name))
            .sort((a, b) => row.name.indexOf(a) - row.name.indexOf(b));
        if (merged.length > 1 && merged.join(' ') === row.name)
            entries.push({ typed: merged.join('-'), code: row.code, kind: 'spelling: merged_names_with_hyphen' });
    }
    return entries;
}

// Adds the territories to the table of foreign states, in use, under their
// names; their other names go in `also`. A code that the registry or the
// table already has stops the generator: the two sources would disagree.
function add_territories_to_state_table(list) {
    for (const row of list.territories) {
        if (list.state_rows.some((state) => state.code === row.code) ||
            list.registry.places.some((place) => place.code === row.code))
            throw new Error(`${row.line}: ${row.code} is already in the table of foreign states`);
        list.state_rows.push({ code: row.code, current: true, ended: '', names: [row.name], also: row.also });
    }
}

module.exports = { apply_created_and_ceased, names_in_use, merged_names_with_hyphen, add_territories_to_state_table };
