// Writes data/comuni-codici.txt, the places that each cadastral code named
// and on which days, so that a code that someone already has can be read
// back to its place of birth; and fills its section of data/README.md.
// generate.js calls it once the list and the README are written.
'use strict';

const fs = require('fs');
const path = require('path');

const { last_day, day_after, day_before, place_last_day } = require('./periods');

// The first day that the registry gives every foreign state, which is not the
// day the state began: a state counts from there.
const first_state_day = '1861-01-01';

// The province field of a foreign state: the letters that Italian records
// write for a birth abroad.
const state_province = 'EE';

// A name that the archive writes in capitals, as official names are written:
// "FORLÌ DEL SANNIO" as "Forlì del Sannio", "SANT'ELIA" as "Sant'Elia".
function from_capitals(name, reading_case) {
    const words = name.toLowerCase().replace(/(^|[\s/(])(\p{L})/gu, (all, mark, letter) => mark + letter.toUpperCase());
    return reading_case(words);
}

// The name to show for an archive row: the current official name where the
// row's name is the current one, otherwise the row's own, with its second
// language's name after a slash.
function shown_name(row, current_names, reading_case) {
    const current = current_names.get(row.code);
    const upper = (text) => text.normalize('NFC').toUpperCase();
    if (current) {
        const parts = [current, ...current.split('/')].map((part) => upper(part.trim()));
        if (parts.includes(upper(row.name)) || parts.includes(upper(`${row.name}/${row.second}`)))
            return current;
    }
    const name = row.second ? `${row.name}/${row.second}` : row.name;
    return from_capitals(name, reading_case);
}

// The spans of one code, sorted by day, with the touching or overlapping
// spans of one name and province joined. Where a span of another name or
// province begins on the last day of the one before (the archive writes some
// ends as the next row's first day), that one ends on the day before: the
// last day of a span is the day before the next one starts.
function joined(spans) {
    const sorted = [...spans].sort((a, b) => a.first.localeCompare(b.first) || a.last.localeCompare(b.last));
    const out = [];
    for (const span of sorted) {
        const previous = out[out.length - 1];
        if (previous && previous.name === span.name && previous.province === span.province &&
            span.first <= day_after(previous.last)) {
            if (span.last > previous.last)
                previous.last = span.last;
            continue;
        }
        if (previous && previous.last === span.first && previous.first < span.first)
            previous.last = day_before(span.first);
        out.push({ ...span });
    }
    return out;
}

// The first day of a run of spans, and its last: the spans of one code that
// touch are one run, whatever their names and provinces, and a gap between
// two runs is a gap (a municipality that was restored).
function runs_of(spans) {
    const runs = [];
    for (const span of spans) {
        const run = runs[runs.length - 1];
        if (run && span.first <= day_after(run.last)) {
            if (span.last > run.last)
                Object.assign(run, { last: span.last, last_name: span.name, last_province: span.province });
            continue;
        }
        runs.push({ first: span.first, last: span.last, first_name: span.name, first_province: span.province,
            last_name: span.name, last_province: span.province });
    }
    return runs;
}

// Every code's spans: each archive row (closed on the day before the
// registry ends its code, where the archive is older or gives that day as
// the last), then the
// municipalities that only the registry knows, then the foreign states and
// the territories of the table of states.
function code_spans({ archive, registry, municipalities, states, reading_case, plain_cp1252 }) {
    const current_names = new Map(municipalities.map((m) => [m.code, plain_cp1252(m.name)]));
    const registry_by_code = new Map(registry.places.map((place) => [place.code, place]));
    const spans = new Map();  // code -> spans
    const add = (code, span) => {
        if (!spans.has(code))
            spans.set(code, []);
        spans.get(code).push(span);
    };
    for (const row of archive) {
        const place = registry_by_code.get(row.code);
        // The registry's end is the first day after the code's last. The
        // archive writes some last days as that day too: the day before it
        // is the last, as for every other end.
        const ended = place && !place.current ? place.ended : null;
        const last = ended && (row.until.startsWith('9999') || row.until === ended) ? day_before(ended) : row.until;
        if (last < row.from)
            continue;
        add(row.code, { name: shown_name(row, current_names, reading_case), province: row.province, first: row.from, last });
    }
    for (const place of registry.places) {
        if (place.state || spans.has(place.code) || !place.started)
            continue;
        const last = place_last_day(place);
        if (last >= place.started)
            add(place.code, { name: plain_cp1252(current_names.get(place.code) || reading_case(place.name)),
                province: place.province, first: place.started, last });
    }
    // A state ends on the earliest end that the registry or the table of
    // foreign states gives, so that no source holds it valid after its last
    // day (the German Democratic Republic: the table ends it on 1990-10-03,
    // the registry on 1991-01-01).
    const table_end = new Map();
    for (const row of states)
        if (row.ended && !(table_end.get(row.code) <= day_before(row.ended)))
            table_end.set(row.code, day_before(row.ended));
    const state_last = (code, last) => (table_end.has(code) && table_end.get(code) < last ? table_end.get(code) : last);
    for (const place of registry.places)
        if (place.state)
            add(place.code, { name: plain_cp1252(place.name), province: state_province, first: place.started || first_state_day,
                last: state_last(place.code, place_last_day(place)) });
    for (const row of states)
        if (!spans.has(row.code) && row.names.length > 0)
            add(row.code, { name: plain_cp1252(row.names[0]), province: state_province, first: first_state_day,
                last: place_last_day(row) });
    return spans;
}

// The days on which territories became Italian: a code whose first day is
// one of them, in one of its provinces, was not created that day; its
// municipality existed before, abroad, and a person born there before the
// day has that code. Each with where it is published.
const annexations = [
    { day: '1920-10-16', provinces: ['TN', 'BL'], note: 'Venezia Tridentina and the three municipalities of ' +
        'Belluno\'s province that were Austrian (Cortina d\'Ampezzo, Livinallongo, Colle Santa Lucia): treaty of ' +
        'Saint-Germain-en-Laye of 10 September 1919, annexation by law 26 September 1920, n. 1322' },
    { day: '1921-01-05', provinces: ['GO', 'PL', 'TS', 'UD', 'FU', 'ZA'], note: 'Venezia Giulia, Istria, the ' +
        'Val Canale (Udine\'s province) and Zara: treaty of Rapallo of 12 November 1920, annexation by law ' +
        '19 December 1920, n. 1778' },
    { day: '1924-03-09', provinces: ['FU'], note: 'Fiume: treaty of Rome of 27 January 1924, annexation by royal ' +
        'decree-law 22 February 1924, n. 211' },
];

// The days on which territories passed to another state: a code whose last
// day is one of them, in one of its provinces, and that no later row
// continues, ended because its municipality was ceded. `states` gives the
// state of each province (code and name as a sentence says it), `state` the
// state of the others.
const cessions = [
    { day: '1947-09-15', provinces: ['CN', 'FU', 'GO', 'PL', 'TS', 'ZA'], state: { code: 'Z118', name: 'Jugoslavia' },
        states: { CN: { code: 'Z110', name: 'Francia' } }, note: 'treaty of peace of Paris of 10 February 1947, in ' +
        'force from 15 September 1947 (ratified by legislative decree 28 November 1947, n. 1430): Briga Marittima ' +
        'and Tenda (Cuneo) to France, the rest to Yugoslavia' },
    { day: '1977-04-03', provinces: ['PL'], state: { code: 'Z118', name: 'Jugoslavia' }, states: {},
        note: 'treaty of Osimo of 10 November 1975 (ratified by law 14 March 1977, n. 73): the zone B of the ' +
        'former Free Territory of Trieste to Yugoslavia' },
];

// Marks a code's history ({ spans, life }, made from the archive's rows
// `rows`) where its first day is an annexation (the first span's `annexed`,
// and life.annexation, the event) or where it ended with a cession (the last
// span's `ceded`, { code, name } of the state, and life.cession, { event,
// state }). A municipality whose row ends on the day of a cession but that
// a later row continues was not ceded: only the end of its last run counts,
// and life.not_ceded names those events.
function mark_annexed_and_ceded({ spans, life }, rows) {
    if (life.state)
        return;
    const annexation = annexations.find((event) => event.day === life.first &&
        event.provinces.includes(life.first_province));
    if (annexation) {
        spans.find((span) => span.first === life.first).annexed = true;
        life.annexation = annexation;
    }
    for (const event of cessions) {
        if (event.day === life.last && event.provinces.includes(life.last_province)) {
            const state = event.states[life.last_province] || event.state;
            spans.filter((span) => span.last === life.last).pop().ceded = state;
            life.cession = { event, state };
        } else if (rows.some((row) => row.last === event.day && event.provinces.includes(row.province))) {
            life.not_ceded = [...(life.not_ceded || []), event];
        }
    }
}

// The README's lines on the annexations and cessions of `history`: each
// day with its source and the codes marked, by province (and state); and
// the codes that ended on a cession's day in its provinces but continue on
// a later row, which are not ceded.
function annexed_and_ceded_notes(history) {
    const lines = [];
    const codes = (n) => `${n} ${n === 1 ? 'code' : 'codes'}`;
    const by_province = (lives, ceded) => {
        const counts = new Map();
        for (const life of lives) {
            const key = ceded ? `${life.last_province} to ${life.cession.state.name} (${life.cession.state.code})`
                : life.first_province;
            counts.set(key, (counts.get(key) || 0) + 1);
        }
        return [...counts].sort().map(([key, n]) => `${key} ${n}`).join(', ');
    };
    const lives = [...history.values()].map(({ life }) => life);
    for (const event of annexations) {
        const marked = lives.filter((life) => life.annexation === event);
        lines.push(`- annexed on ${event.day}: ${codes(marked.length)} (${by_province(marked, false)}); ${event.note}`);
    }
    for (const event of cessions) {
        const marked = lives.filter((life) => life.cession && life.cession.event === event);
        lines.push(`- ceded after ${event.day}: ${codes(marked.length)} (${by_province(marked, true)}); ${event.note}`);
        const continuing = lives.filter((life) => (life.not_ceded || []).includes(event));
        if (continuing.length > 0)
            lines.push(`  - not ceded, since a later row continues them: ${continuing.map((life) =>
                `${life.code} ${life.last_name}`).sort().join(', ')}`);
    }
    return lines.join('\n');
}

// Each code's history: its spans, as comuni-codici.txt writes them (by
// first day), and its life as the ceased codes read it: the first day of
// its first run, the last day of its last, with the name and province on
// each, and its runs (more than one for a municipality that was restored).
function code_history(sources) {
    const history = new Map();
    for (const [code, list] of code_spans(sources)) {
        const spans = joined(list);
        const runs = runs_of(spans);
        const first = runs[0], last = runs[runs.length - 1];
        const entry = { spans, life: { code, first: first.first, last: last.last, first_name: first.first_name,
            first_province: first.first_province, last_name: last.last_name, last_province: last.last_province,
            state: code.startsWith('Z'), runs } };
        mark_annexed_and_ceded(entry, list);
        history.set(code, entry);
    }
    return history;
}

// Adds to `spans` (a code's { spans }, as code_history gives them) the
// codes that foreign states had before their present ones
// (`earlier_state_codes`), in use on every day, since no source gives the
// day each one stopped being assigned, each with its state's present code. A code that another table already gives, or a present code that is
// no state in use today, stops the generator: the tables would disagree.
function add_earlier_state_codes(spans, earlier_state_codes, plain_cp1252) {
    for (const row of earlier_state_codes) {
        if (spans.has(row.code))
            throw new Error(`${row.line}: ${row.code} is already a code of the tables of places`);
        const present = spans.has(row.present) ? spans.get(row.present).spans : [];
        if (!present.some((span) => span.province === state_province && span.last === last_day))
            throw new Error(`${row.line}: ${row.present} is no foreign state in use today`);
        spans.set(row.code, { spans: [{ name: plain_cp1252(row.name), province: state_province, first: first_state_day,
            last: last_day, present: row.present }] });
    }
}

// The sixth field of a span's line, with its TAB, or '': a foreign state's
// present code for an earlier code of it; for a municipality, "annessione"
// where the span's first day is an annexation, "cessione Z118 Jugoslavia"
// where its territory passed to that state after its last day, or both
// with "; " between. A ceded state that is no code of `spans` stops the
// generator.
function sixth_field(span, spans) {
    if (span.present)
        return `\t${span.present}`;
    const marks = [];
    if (span.annexed)
        marks.push('annessione');
    if (span.ceded) {
        if (!spans.has(span.ceded.code))
            throw new Error(`${span.ceded.code} ${span.ceded.name}, to which a cession gives a place, is no state of the tables`);
        marks.push(`cessione ${span.ceded.code} ${span.ceded.name}`);
    }
    return marks.length > 0 ? `\t${marks.join('; ')}` : '';
}

// Writes comuni-codici.txt into `output` and fills the counts of its section
// of README.md there.
function write_code_places(sources, history) {
    const { output, to_cp1252 } = sources;
    // The codes' histories, and the earlier codes of states, which never cease.
    const spans = new Map(history);
    add_earlier_state_codes(spans, sources.earlier_state_codes, sources.plain_cp1252);
    const lines = [];
    let states = 0;
    for (const [code, { spans: list }] of spans) {
        if (code.startsWith('Z'))
            ++states;
        for (const span of list)
            lines.push({ code, first: span.first, bytes: Buffer.concat([Buffer.from(`${code}\t`), to_cp1252(span.name),
                Buffer.from(`\t${span.province}\t${span.first}\t${span.last}${sixth_field(span, spans)}\r\n`)]) });
    }
    // By code, then by first day.
    lines.sort((a, b) => a.code.localeCompare(b.code) || a.first.localeCompare(b.first) || Buffer.compare(a.bytes, b.bytes));
    fs.writeFileSync(path.join(output, 'comuni-codici.txt'), Buffer.concat(lines.map((line) => line.bytes)));
    console.log(`comuni-codici: ${lines.length} lines (${spans.size} codes, ${states} of foreign states)`);

    const readme = path.join(output, 'README.md');
    const earlier_codes = sources.earlier_state_codes.map((row) =>
        `- ${row.code} ${row.name}, today ${row.present}: ${row.source}`).join('\n') || '- none';
    const counts = { code_lines: lines.length, code_count: spans.size, code_states: states, earlier_codes,
        annexed_and_ceded: annexed_and_ceded_notes(history) };
    fs.writeFileSync(readme, fs.readFileSync(readme, 'utf8').replace(/<<(\w+)>>/g, (all, name) => {
        if (counts[name] === undefined)
            throw new Error(`the README's section of codes names <<${name}>>, which codes.js does not give`);
        return String(counts[name]);
    }));
}

module.exports = { write_code_places, code_history, annexations, cessions };
