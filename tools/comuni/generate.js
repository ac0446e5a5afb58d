// Generator of the data files that ship beside Velmaroc.exe, from the open
// data in data/sources, offline. It writes into OUTPUT_FOLDER:
//   comuni.txt                  the municipality list
//   comuni-typed.txt            the list's names as they are typed, with their codes
//   comuni-nomi.txt             the names that the place field suggests
//   comuni-periodi.txt          the codes that depend on the date of birth,
//                               and the ceased codes with their successors
//   comuni-periodi-typed.txt    what the tests check of the dated codes
//   comuni-cessati-typed.txt    what the tests check of the ceased codes
//   comuni-codici.txt           the places that each cadastral code named, and when
//   comuni-province.txt         the provinces' names, by their two letters
//   README.md                   their documentation
// Every name goes through the program's own normalisation (comuni_writer,
// linked with the engine); this script only chooses which typed names stand
// in the list and with which cadastral code.
//
//   node generate.js SOURCES_FOLDER COMUNI_WRITER OUTPUT_FOLDER
'use strict';

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { to_cp1252, plain_cp1252, canonical_forms, read_sources } = require('./sources');
const { extra_typed_names, state_aliases, colloquial_names, common_state_names, state_forms, official_state_names,
    province_names } = require('./names');
const { spellings_of } = require('./spellings');
const { reading_case, suggested_names } = require('./suggestions');
const { day_after, name_spans, dated_names, ceased_codes, code_on_day, newest_change } = require('./periods');
const { ceased_summary, readme } = require('./readme');
const { write_code_places, code_history } = require('./codes');
const { apply_created_and_ceased, names_in_use, merged_names_with_hyphen, add_territories_to_state_table } = require('./changes');

// --- The list -------------------------------------------------------------------

// A list with nothing in it yet, whose names go through the program `writer`.
// The steps of main fill it in, each from what the earlier ones left.
function new_list(writer) {
    return {
        writer,                     // comuni_writer: the program's normalisation
        registry: null,             // the historical registry: { licences, places }
        municipalities: null,       // the current municipalities of the national list
        municipalities_2024: 0,     // how many the national list of 2024 holds, before the changes
        archive: null,              // the archive's rows that have a cadastral code
        state_rows: null,           // the table of foreign states and territories
        changes: null,              // the changes newer than the archive and the registry
        territories: null,          // the foreign territories that the table of states lacks
        changes_applied: [],        // notes: each change, as it was applied
        successors: new Map(),      // ceased code -> the code its place joined, where a change gives it
        current: [],                // every typed name of a current municipality
        states: [],                 // every name of a foreign state or territory
        entries: [],                // the lines of comuni.txt, in the order they were added
        taken: new Map(),           // canonical name -> the entry that holds it
        own: new Map(),             // canonical name -> the codes of the places that have or had it
        suggestions: 0,             // the lines of comuni-nomi.txt
        provinces: 0,               // the lines of comuni-province.txt
        periods: null,              // the dated names, as dated_names gives them
        ceased_by_code: new Map(),  // code -> its ceased code, with its last day and successor
        ceased_written: [],         // the ceased codes that comuni-periodi.txt holds
        qualified: [],              // notes: the names that stand with what tells them apart
        merged: [],                 // ceased municipalities whose name another place holds
        dropped: [],                // notes: the names that stand nowhere, and why
        left_out: [],               // notes: added names and spellings that another place's names keep out
        special: [],                // notes: the names treated specially
    };
}

// The `entries` grouped by canonical name (canonical -> entries, in order),
// each entry given its `canonical`.
function group(list, entries) {
    const forms = canonical_forms(list.writer, entries.map((entry) => entry.typed));
    const groups = new Map();
    entries.forEach((entry, i) => {
        entry.canonical = forms[i];
        if (!groups.has(entry.canonical))
            groups.set(entry.canonical, []);
        groups.get(entry.canonical).push(entry);
    });
    return groups;
}

// Adds `entry`, which has its `canonical`, to the list.
function add(list, entry) {
    list.entries.push(entry);
    list.taken.set(entry.canonical, entry);
}

// The codes that `entries` give.
const codes_of = (entries) => new Set(entries.map((entry) => entry.code));

// A typed name with its province after it, as a user tells apart the places
// that share a name: "Castro (LE)".
const with_province = (typed, province) => `${typed} (${province})`;

// The `entries`, places that share one name, each renamed with its province
// as `kind`; each renaming is noted, with `mark` after the bare name.
function with_provinces(list, entries, kind, mark) {
    return entries.map((entry) => {
        const typed = with_province(entry.typed, entry.province);
        list.qualified.push(`${entry.typed}${mark}: "${typed}" ${entry.code}`);
        return { ...entry, typed, kind };
    });
}

// The entry "Calliano (AT)" of the ceased place `ceased` ({ typed, code,
// province }) whose bare name `holder` holds, a place of another province;
// null where there is no holder or the provinces do not tell the two apart.
function qualified_beside(holder, ceased) {
    if (!holder || holder.code === ceased.code || !holder.province || !ceased.province ||
        holder.province === ceased.province)
        return null;
    return { typed: with_province(ceased.typed, ceased.province), code: ceased.code, province: ceased.province,
        kind: 'ceased, qualified beside a current one' };
}

// Adds the entries of `entries` whose name the list does not hold, where the
// name belongs to no other place and no entry of another code gives it; the
// others are noted as left out.
function add_unique(list, entries) {
    for (const [canonical, named] of group(list, entries)) {
        const holder = list.taken.get(canonical);
        const first = named[0];
        if (holder) {
            if (holder.code !== first.code)
                list.left_out.push(`${first.kind} "${first.typed}" ${first.code}: the list has it as ${holder.code}'s`);
            continue;
        }
        const codes = codes_of(named);
        const others = [...(list.own.get(canonical) || [])].filter((other) => other !== first.code);
        if (codes.size > 1)
            list.left_out.push(`${first.kind} "${first.typed}": it names ${[...codes].join(', ')}`);
        else if (others.length > 0)
            list.left_out.push(`${first.kind} "${first.typed}" ${first.code}: it is ${others.join(', ')}'s name`);
        else
            add(list, first);
    }
}

// --- The steps that add names, in order of precedence ---------------------------

// A municipality newer than the list of cadastral codes takes its code from
// the registry: the current place of that name and province.
function give_codes_to_new_municipalities(list) {
    for (const municipality of list.municipalities) {
        if (municipality.code)
            continue;
        const matches = list.registry.places.filter((place) => !place.state && place.current &&
            place.province === municipality.province &&
            place.name.toLowerCase() === municipality.name.toLowerCase());
        if (matches.length !== 1)
            throw new Error(`no single cadastral code for ${municipality.name} (${municipality.province})`);
        municipality.code = matches[0].code;
        list.special.push(`${municipality.name} (${municipality.province}), missing from the list of cadastral codes under its statistics number, takes ${municipality.code} from the historical registry.`);
    }
}

// Adds the current municipalities under the whole official name and each
// language's name of a bilingual one. A name that two of them share stands
// only with its province.
function add_current_municipalities(list) {
    for (const municipality of list.municipalities) {
        const names = new Set([municipality.name]);
        if (municipality.name.includes('/'))
            for (const part of municipality.name.split('/'))
                names.add(part.trim());
        for (const extra of extra_typed_names[municipality.name] || []) {
            names.add(extra);
            list.special.push(`${municipality.name} stands also as "${extra}".`);
        }
        for (const typed of names)
            list.current.push({ typed, code: municipality.code, province: municipality.province, kind: 'current' });
    }
    const qualified = [];
    for (const [, named] of group(list, list.current)) {
        if (codes_of(named).size === 1)
            add(list, named[0]);
        else
            qualified.push(...with_provinces(list, named, 'current, qualified', ''));
    }
    for (const [, named] of group(list, qualified))
        add(list, named[0]);
}

// Adds the foreign states and territories, current before ceased, under the
// names of the registry and of the table of foreign states. A current state
// that shares its name with a current municipality stands as "Name (stato
// estero)"; a ceased one gives way.
function add_states(list) {
    const states = list.registry.places.filter((place) => place.state)
        .sort((a, b) => Number(b.current) - Number(a.current) || a.code.localeCompare(b.code));
    for (const place of states)
        list.states.push({ typed: place.name, code: place.code, current: place.current, ended: place.ended,
            kind: place.current ? 'state' : 'ceased state' });
    for (const place of states)
        for (const alias of state_aliases[place.code] || []) {
            list.states.push({ typed: alias, code: place.code, current: place.current, ended: place.ended,
                kind: place.current ? 'state' : 'ceased state' });
            list.special.push(`${place.name} (${place.code}) stands also as "${alias}".`);
        }
    const registry_codes = new Set(states.map((place) => place.code));
    for (const row of list.state_rows) {
        for (const name of row.names)
            list.states.push({ typed: plain_cp1252(name), code: row.code, current: row.current, ended: row.ended,
                kind: registry_codes.has(row.code) ? 'state, name of the state table' : 'territory' });
        for (const name of row.also || [])
            list.states.push({ typed: plain_cp1252(name), code: row.code, current: row.current, ended: row.ended,
                kind: 'territory, other name' });
    }
    list.states.sort((a, b) => Number(b.current) - Number(a.current));
    const qualified = [];
    for (const [canonical, named] of group(list, list.states)) {
        const holder = list.taken.get(canonical);
        const first = named[0];
        if (holder) {
            if (holder.code === first.code)
                continue;
            if (!first.current) {
                list.dropped.push(`ceased state ${first.typed} ${first.code}: the name is a current municipality's`);
                continue;
            }
            const typed = `${first.typed} (stato estero)`;
            list.qualified.push(`${first.typed} (state): "${typed}" ${first.code}; the municipality keeps "${first.typed}" ${holder.code}`);
            qualified.push({ ...first, typed, kind: 'state, qualified' });
            continue;
        }
        const current_codes = codes_of(named.filter((entry) => entry.current));
        if (current_codes.size > 1) {
            list.dropped.push(`state name ${first.typed}: ${[...current_codes].join(' and ')} are both called so`);
            continue;
        }
        for (const other of named.slice(1))
            if (other.code !== first.code)
                list.dropped.push(`${other.kind} ${other.typed} ${other.code}: the name is ${first.kind} ${first.code}'s`);
        add(list, first);
    }
    for (const [, named] of group(list, qualified))
        add(list, named[0]);
}

// Adds the ceased municipalities where no current municipality or state has
// the name; several of one name stand with their provinces. One whose name a
// current place holds under another code is noted as merged, for the README:
// the people born there before the change have the old code. It stands with
// its province where that place is of another province.
function add_ceased_municipalities(list) {
    const ceased = list.registry.places.filter((place) => !place.state && !place.current)
        .map((place) => ({ typed: place.name, code: place.code, province: place.province, ended: place.ended,
            kind: 'ceased' }));
    const qualified = [];
    const held = [];
    const held_notes = [];
    for (const [canonical, named] of group(list, ceased)) {
        const holder = list.taken.get(canonical);
        if (holder) {
            for (const entry of named) {
                if (entry.code === holder.code)
                    continue;
                list.merged.push({ name: holder.typed, current: holder.code, old: entry.code, until: entry.ended,
                    province: entry.province || '', state: holder.kind.includes('state') });
                const beside = qualified_beside(holder, entry);
                if (beside) {
                    held.push({ ...entry, ...beside });
                    held_notes.push(`${entry.typed} (ceased, beside a current one): "${beside.typed}" ${entry.code}`);
                }
            }
        } else if (codes_of(named).size === 1) {
            add(list, named[0]);
        } else {
            qualified.push(...with_provinces(list, named, 'ceased, qualified', ' (ceased)'));
        }
    }
    list.qualified.push(...held_notes);
    for (const [canonical, named] of group(list, [...qualified, ...held])) {
        if (list.taken.has(canonical) || codes_of(named).size > 1) {
            for (const entry of named)
                list.dropped.push(`ceased ${entry.typed} ${entry.code}: its name with its province is not unique`);
            continue;
        }
        add(list, named[0]);
    }
}

// Notes every name that a place has or had as its own, so that no name added
// from here on takes another place's.
function note_own_names(list) {
    const names = [...list.current, ...list.states,
        ...list.registry.places.map((place) => ({ typed: place.name, code: place.code })),
        ...list.archive.map((row) => ({ typed: row.name, code: row.code })),
        ...list.archive.filter((row) => row.second).map((row) => ({ typed: row.second, code: row.code })),
        ...names_in_use(list)];
    for (const [canonical, named] of group(list, names.map((entry) => ({ typed: entry.typed, code: entry.code }))))
        list.own.set(canonical, codes_of(named));
}

// Adds the names that municipalities use beside their official ones, from
// the table of changes ("Jonadi"), where the name is free.
function add_names_in_use(list) {
    add_unique(list, names_in_use(list));
}

// Adds the archive's second official names and the names used since 1900,
// each where it names one place and the list does not hold it yet. A ceased
// name that a current municipality of another province holds stands with its
// province, as "Calliano (AT)".
function add_archive_names(list) {
    const archive_names = [];
    const current_by_canonical = new Map();
    for (const entry of list.entries)
        if (entry.kind.startsWith('current'))
            current_by_canonical.set(entry.canonical, entry);
    const forms = canonical_forms(list.writer, list.archive.map((row) => row.name));
    list.archive.forEach((row, i) => {
        if (row.until < '1900-01-01')
            return;
        if (row.second)
            archive_names.push({ typed: row.second, code: row.code, province: row.province, kind: 'second name' });
        if (row.until.startsWith('9999'))
            return;
        archive_names.push({ typed: row.name, code: row.code, province: row.province, kind: 'old name' });
        const beside = qualified_beside(current_by_canonical.get(forms[i]),
            { typed: row.name, code: row.code, province: row.province });
        if (beside)
            archive_names.push(beside);
    });
    add_unique(list, archive_names);
}

// Adds the names of the short tables of names ([typed, official name, why]),
// each with the code that the list gives its official name; a table may name
// the names that an earlier table added.
function add_table_names(list) {
    const tables = [[colloquial_names, 'colloquial name'], [common_state_names, 'common name of a state'],
        [state_forms, 'form of a state'], [official_state_names, 'official name of a state']];
    for (const [table, kind] of tables) {
        const forms = canonical_forms(list.writer, table.map(([, official]) => official));
        add_unique(list, table.map(([typed, official], i) => {
            const holder = list.taken.get(forms[i]);
            if (!holder)
                throw new Error(`"${typed}" stands for "${official}", which the list does not hold`);
            return { typed, code: holder.code, kind };
        }));
    }
}

// Adds the hyphenated names of the municipalities created from a merger
// ("Castegnero-Nanto"), before the spelling rules, which apply to them too.
function add_merged_names_with_hyphen(list) {
    add_unique(list, merged_names_with_hyphen(list));
}

// Adds the spellings that people type for every name of the list.
function add_spellings(list) {
    add_unique(list, spellings_of(list.entries));
}

// --- The dated and ceased codes, and the files ---------------------------------

// Finds the names whose code depends on the date of birth, with their spans
// and spellings.
function find_dated_names(list) {
    list.periods = dated_names(name_spans(list.archive, list.registry), (canonical) => list.taken.get(canonical)?.code,
        list.own, list.writer);
}

// Finds every ceased code with its last day and successor, and keeps those
// that a name of the list or a dated span gives, with the successors that
// they lead to.
function find_ceased_codes(list) {
    list.history = code_history({ archive: list.archive, registry: list.registry, municipalities: list.municipalities,
        states: list.state_rows, reading_case, plain_cp1252 });
    list.lives = new Map([...list.history].map(([code, { life }]) => [code, life]));
    const ceased = ceased_codes(list.lives, list.successors);
    list.ceased_by_code = new Map(ceased.map((entry) => [entry.code, entry]));
    const reached = new Set([...list.entries.map((entry) => entry.code), ...list.periods.codes]);
    for (const code of [...reached])
        for (let at = list.ceased_by_code.get(code); at && at.successor && !reached.has(at.successor);
            at = list.ceased_by_code.get(at.successor))
            reached.add(at.successor);
    list.ceased_written = ceased.filter((entry) => reached.has(entry.code));
}

// Writes comuni.txt and comuni-typed.txt through the program's normalisation.
function write_comuni(list, output) {
    fs.mkdirSync(output, { recursive: true });
    const input = Buffer.concat(list.entries.map((entry) => Buffer.concat([to_cp1252(entry.typed),
        Buffer.from(`\t${entry.code}\n`)])));
    const run = spawnSync(list.writer, ['write', path.join(output, 'comuni.txt'), path.join(output, 'comuni-typed.txt')],
        { input, stdio: ['pipe', 'inherit', 'inherit'] });
    if (run.status !== 0)
        throw new Error('comuni_writer write failed');
}

// Writes comuni-nomi.txt, the names that the place field suggests.
function write_suggestions(list, output) {
    const suggestions = suggested_names(list.entries);
    fs.writeFileSync(path.join(output, 'comuni-nomi.txt'), Buffer.concat(suggestions.map(([typed, code]) =>
        Buffer.concat([to_cp1252(typed), Buffer.from(`\t${code}\r\n`)]))));
    list.suggestions = suggestions.length;
    console.log(`comuni-nomi: ${list.suggestions} names`);
}

// Writes comuni-province.txt, the name of every province that a place of
// the sources has, by its two letters; a province without a name in the
// generator's table stops the generator.
function write_provinces(list, output) {
    const letters = new Set([...list.municipalities.map((m) => m.province), ...list.archive.map((row) => row.province),
        ...list.registry.places.filter((place) => !place.state).map((place) => place.province)]
        .filter((province) => province));
    for (const province of letters)
        if (!province_names[province])
            throw new Error(`the province ${province} has no name in tools/comuni/names.js`);
    const lines = [...letters].sort().map((province) => Buffer.concat([Buffer.from(`${province}\t`),
        to_cp1252(province_names[province]), Buffer.from('\r\n')]));
    fs.writeFileSync(path.join(output, 'comuni-province.txt'), Buffer.concat(lines));
    list.provinces = lines.length;
    console.log(`comuni-province: ${list.provinces} provinces`);
}

// Writes comuni-periodi.txt, the dated names and the ceased codes, and
// comuni-periodi-typed.txt, what the tests check of the dated names.
function write_periods(list, output) {
    const ceased_lines = list.ceased_written.map((entry) => Buffer.from(`${entry.code}\t${entry.last}` +
        (entry.successor ? `\t${entry.successor}` : '') + '\r\n'));
    fs.writeFileSync(path.join(output, 'comuni-periodi.txt'),
        Buffer.concat([...list.periods.lines, ...ceased_lines].sort(Buffer.compare)));
    fs.writeFileSync(path.join(output, 'comuni-periodi-typed.txt'), Buffer.concat(list.periods.checks));
    console.log(`comuni-periodi: ${list.periods.lines.length} lines (${list.periods.names} names, ${list.periods.spellings} spellings), ${ceased_lines.length} ceased codes`);
}

// Writes comuni-cessati-typed.txt: each name of the list whose code ceased,
// on the code's last day and on the next, with what the program then
// answers. The names of the dated spans are checked with the spans.
function write_ceased_checks(list, output) {
    const checks = [];
    for (const entry of list.entries) {
        const code = list.ceased_by_code.get(entry.code);
        if (!code || list.periods.dated.has(entry.canonical))
            continue;
        for (const day of [code.last, day_after(code.last)])
            checks.push(Buffer.concat([to_cp1252(entry.typed),
                Buffer.from(`\t${day}\t${code_on_day(entry.code, day, list.ceased_by_code)}\r\n`)]));
    }
    fs.writeFileSync(path.join(output, 'comuni-cessati-typed.txt'), Buffer.concat(checks.sort(Buffer.compare)));
}

// Writes README.md, with the counts of every kind of line and the notes.
function write_readme(list, output) {
    const data_day = newest_change(list.archive, list.registry, list.state_rows);
    const summary = ceased_summary(list);
    console.log(`ceased codes of the list: ${summary.ceased_with_successor} with a successor, ${summary.ceased_without_successor} without; data current to ${data_day}`);
    const counts = new Map();  // kind -> how many lines of the list are of it
    for (const entry of list.entries)
        counts.set(entry.kind, (counts.get(entry.kind) || 0) + 1);
    fs.writeFileSync(path.join(output, 'README.md'), readme(list, counts, summary, data_day));
    console.log(`comuni: ${list.entries.length} lines (${[...counts].map(([kind, n]) => `${n} ${kind}`).join(', ')})`);
}

// --- main -----------------------------------------------------------------------

// Builds the list and writes its files. The steps run in order: the sources,
// with the changes newer than the archive and the registry and the
// territories that the table of states lacks; the names, where a name stays
// with the place that first took it; the dated and ceased codes; the files.
function main(sources, writer, output) {
    const list = new_list(writer);
    Object.assign(list, read_sources(sources, list.special));
    list.municipalities_2024 = list.municipalities.length;
    apply_created_and_ceased(list);
    add_territories_to_state_table(list);
    give_codes_to_new_municipalities(list);
    add_current_municipalities(list);
    add_states(list);
    add_ceased_municipalities(list);
    note_own_names(list);
    add_names_in_use(list);
    add_archive_names(list);
    add_table_names(list);
    add_merged_names_with_hyphen(list);
    add_spellings(list);
    find_dated_names(list);
    find_ceased_codes(list);
    write_comuni(list, output);
    write_suggestions(list, output);
    write_provinces(list, output);
    write_periods(list, output);
    write_ceased_checks(list, output);
    write_readme(list, output);
    // After the README, whose section on the codes' places it fills in.
    write_code_places({ output, archive: list.archive, registry: list.registry, municipalities: list.municipalities,
        states: list.state_rows, reading_case, to_cp1252, earlier_state_codes: list.earlier_state_codes,
        plain_cp1252 }, list.history);
}

const [sources, writer, output] = process.argv.slice(2);
if (!output) {
    console.error('usage: node generate.js SOURCES_FOLDER COMUNI_WRITER OUTPUT_FOLDER');
    process.exit(2);
}
try {
    main(sources, writer, output);
} catch (error) {
    console.error(`comuni: ${error.message}`);
    process.exit(1);
}
