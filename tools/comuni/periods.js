// The list generator's dated codes: the spans of days of the names whose
// code depends on the date of birth, and the ceased codes with their last
// days and successors.
'use strict';

const { to_cp1252, strip_accents, plain_cp1252, canonical_forms } = require('./sources');
const { spellings_of } = require('./spellings');

const last_day = '9999-12-31';
const day_after = (day) => new Date(Date.parse(`${day}T00:00:00Z`) + 86400000).toISOString().slice(0, 10);
const day_before = (day) => new Date(Date.parse(`${day}T00:00:00Z`) - 86400000).toISOString().slice(0, 10);
// The last day of a place's span, a municipality of the registry or a row of
// the table of foreign states: open for one still current, otherwise the day
// before the first day on which it was no more.
const place_last_day = (place) => (place.current ? last_day : day_before(place.ended));

// The spans { typed, code, province, first, last } of the archive's names and
// of the registry's municipalities that the archive lacks, first and last day
// included. A bilingual name has a span under each language's name and under
// both with a slash; an archive span that is still open ends the day before
// the registry ends its code. Foreign states have none: their first days in
// the registry are not the days they began.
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
        const last = place_last_day(place);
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

// True when the code depends on the date of birth: on some day the joined
// `spans` give one code only, and not `list_code`, the list's code for the
// name (undefined where it has none). The answer can change only on a span's
// first day and on the day after its last.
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

// The dated names of `spans`: each canonical name whose code depends on the
// date of birth, and each of its spellings that is neither another place's
// name nor another dated name's spelling. `list_code_of` gives the list's
// code of a canonical name and `own` the codes that have it as their own name.
// Returns the counts, the canonical names and the codes of the lines, the
// lines of comuni-periodi.txt and the checks of comuni-periodi-typed.txt,
// both sorted.
function dated_names(spans, list_code_of, own, writer) {
    const forms = canonical_forms(writer, spans.map((span) => span.typed));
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
    const spelled_forms = canonical_forms(writer, spelled.map(([typed]) => typed));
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

    // Each line's typed name on every day where its answer can change, with
    // the code of that day, or "-" where none or several apply.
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
const name_words = (name) => strip_accents(name).toUpperCase()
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

// True when the names share a word that is not a common one: Calvi San
// Nazzaro and San Nazzaro.
function shares_a_word(name, other) {
    const words = new Set(name_words(name).filter((word) => !common_words.has(word)));
    return name_words(other).some((word) => words.has(word));
}

// Places that went into an existing municipality on a day when a new one
// was formed in the same province: the archive records no absorption, and
// shows such a place as one more part of the new municipality. Each is a
// public fact, with where it is published.
const incorporations = new Map([
    ['A031', { into: 'D564', note: 'Acquacanina (MC) incorporated into Fiastra from 2017-01-01 (Marche regional ' +
        'law of 2016; ISTAT\'s changes of 2017), on the day that Fiordimonte and Pievebovigliana formed Valfornace' }],
]);

// The ceased codes, each with its successor where the sources show one, and
// the rule that gave it (`rule`): the code that `given` (ceased code ->
// successor, from the table of changes) gives it ('given'); or an
// incorporation of the table above ('incorporation'); or else a
// municipality created on the day after the ceased code's last, in the same
// province, whose name keeps the ceased name whole or by its distinctive
// word ('successor_by_name'; where another municipality created that day in
// the province shares a word of the ceased name, as Calvi San Nazzaro split
// into Calvi and San Nazzaro, there is none); or else the one code that
// began on that day in that province, where two codes or more ceased there
// the day before: a merger ('successor_by_merger'). A
// derived successor that another rule, or the table of changes, contradicts
// stops the generator. A state has no successor, nor a ceded municipality
// (life.cession, codes.js): a successor for one stops the generator too.
function ceased_codes(lives, given) {
    const created_on = new Map();  // first day -> the lives that began on it
    const starts = new Map();      // day and province -> the codes of which a run began then there
    const ends = new Map();        // last day and province -> how many codes ceased then there
    for (const life of lives.values())
        if (!life.state) {
            if (!created_on.has(life.first))
                created_on.set(life.first, []);
            created_on.get(life.first).push(life);
            for (const run of life.runs || [life]) {
                const key = `${run.first} ${run.first_province}`;
                if (!starts.has(key))
                    starts.set(key, []);
                starts.get(key).push(life.code);
            }
        }
    for (const life of lives.values())
        if (!life.state && life.last !== last_day) {
            const key = `${life.last} ${life.last_province}`;
            ends.set(key, (ends.get(key) || 0) + 1);
        }
    const merger = (life) => successor_by_merger(life, starts, ends, lives);
    return [...lives.values()].filter((life) => life.last !== last_day)
        .sort((a, b) => a.code.localeCompare(b.code))
        .map((life) => ({ ...life, ...successor_of(life, given, created_on, merger) }));
}

// The successor of the ceased `life` and the rule that gave it, as
// ceased_codes says; { successor: null, rule: null } when there is none.
function successor_of(life, given, created_on, merger) {
    if (life.state)
        return { successor: null, rule: null };
    const by_merger = merger(life);
    const derived = successor_by_name(life, created_on);
    // A ceded municipality's place is abroad from the next day: no Italian
    // municipality succeeds it, and a rule that finds one contradicts it.
    if (life.cession) {
        const found = given.get(life.code) || incorporations.get(life.code)?.into || derived || by_merger;
        if (found)
            throw new Error(`${life.code} was ceded after ${life.last}, and a rule gives it the successor ${found}`);
        return { successor: null, rule: null };
    }
    if (derived && by_merger && derived !== by_merger)
        throw new Error(`the successor of ${life.code} is ${derived} by its name and ${by_merger} by the merger of that day`);
    if (given.has(life.code)) {
        if (by_merger && by_merger !== given.get(life.code))
            throw new Error(`the table of changes gives ${life.code} the successor ${given.get(life.code)}, ` +
                `and the merger of that day ${by_merger}`);
        return { successor: given.get(life.code), rule: 'given' };
    }
    if (incorporations.has(life.code))
        return { successor: incorporations.get(life.code).into, rule: 'incorporation' };
    if (derived)
        return { successor: derived, rule: 'successor_by_name' };
    if (by_merger)
        return { successor: by_merger, rule: 'successor_by_merger' };
    return { successor: null, rule: null };
}

// The merger that the ceased `life` went into, or null: the code whose
// first day is the day after the ceased code's last, in its province, when
// no other code began a run there on that day and at least one other code
// ceased there with it. A lone code that ceased on the day that one began
// proves no merger: the new code may be a part that split from it (Pannone
// ended on the day before Ronzo-Chienis began; most of its land went to
// Mori). `starts` maps a day and a province to the codes that began a run
// then there, `ends` a last day and a province to how many codes ceased.
function successor_by_merger(life, starts, ends, lives) {
    const next = day_after(life.last);
    const begun = starts.get(`${next} ${life.last_province}`) || [];
    if (begun.length !== 1 || begun[0] === life.code || (ends.get(`${life.last} ${life.last_province}`) || 0) < 2)
        return null;
    const successor = lives.get(begun[0]);
    return successor && successor.first === next ? successor.code : null;
}

// The successor of the ceased `life`, or null: the one municipality created
// on the next day in its province whose name shares a word with its own,
// where that name keeps the ceased one. `created_on` maps a first day to the
// lives that began on it.
function successor_by_name(life, created_on) {
    const fits = (created_on.get(day_after(life.last)) || []).filter((other) => other.code !== life.code &&
        other.first_province === life.last_province && shares_a_word(life.last_name, other.first_name));
    return fits.length === 1 && keeps_name(fits[0].first_name, life.last_name) ? fits[0].code : null;
}

// What the program answers for a code on `day`: the code while it is valid,
// then its successor's, and so on; "cessato DAY" when a code on the way has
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

module.exports = { last_day, day_after, day_before, place_last_day, name_spans, dated_names, ceased_codes, code_on_day, newest_change,
    incorporations };
