// Tests of the generator's history of the codes on a small archive: rows of
// one code without a gap are one span, a gap is a gap, an end that the
// archive writes as the next day, a state's earliest end, and the successors
// that a merger implies (or does not).
'use strict';

const test = require('node:test');
const assert = require('node:assert');

const { code_history } = require('../../tools/comuni/codes');
const { ceased_codes } = require('../../tools/comuni/periods');

const row = (code, name, province, from, until) => ({ code, name, second: '', province, from, until });

// The archive of a province XX, and of YY for a change of province.
const archive = [
    // Rows without a gap, the second in another province: one span.
    row('A001', 'UNO', 'XX', '1900-01-01', '1923-02-13'),
    row('A001', 'UNO', 'YY', '1923-02-14', '1971-08-31'),
    // Restored after a gap.
    row('B002', 'DUE', 'XX', '1900-01-01', '1929-04-12'),
    row('B002', 'DUE', 'XX', '1946-11-08', '1952-02-29'),
    // Two codes that ceased on the day before the one new code of the day.
    row('C003', 'TRE', 'XX', '1900-01-01', '2013-12-31'),
    row('C004', 'QUATTRO', 'XX', '1900-01-01', '2013-12-31'),
    row('M100', 'VALNUOVA', 'XX', '2014-01-01', '9999-12-31'),
    // Two new codes on one day: no successor for the codes that ceased before.
    row('D005', 'CINQUE', 'XX', '1900-01-01', '2015-12-31'),
    row('D006', 'SEI', 'XX', '1900-01-01', '2015-12-31'),
    row('M200', 'ALFA', 'XX', '2016-01-01', '9999-12-31'),
    row('M201', 'BETA', 'XX', '2016-01-01', '9999-12-31'),
    // One code ceased and one began the next day: a split, proving nothing.
    row('E007', 'SETTE', 'XX', '1900-01-01', '1970-12-31'),
    row('M300', 'GAMMA', 'XX', '1971-01-01', '9999-12-31'),
    // The archive's end is the registry's first day after the code.
    row('F008', 'OTTO', 'XX', '1900-01-01', '1950-06-01'),
];

const registry = {
    places: [
        { code: 'A001', name: 'Uno', province: 'XX', state: false, current: false, started: '1900-01-01', ended: '1923-02-14' },
        { code: 'F008', name: 'Otto', province: 'XX', state: false, current: false, started: '1900-01-01', ended: '1950-06-01' },
        { code: 'Z900', name: 'Stato Vecchio', province: 'EE', state: true, current: false, started: '', ended: '1991-01-01' },
    ],
};

const states = [{ code: 'Z900', current: false, ended: '1990-10-03', names: ['Stato Vecchio'] }];

const history = code_history({ archive, registry, municipalities: [], states, reading_case: (name) => name,
    plain_cp1252: (name) => name });

const lives = new Map([...history].map(([code, { life }]) => [code, life]));

const spans_of = (code) => history.get(code).spans.map((span) => `${span.province} ${span.first} ${span.last}`);
const runs_of = (code) => history.get(code).life.runs.map((run) => `${run.first} ${run.last}`);

test('rows of one code without a gap are one run, whatever the province', () => {
    assert.deepStrictEqual(spans_of('A001'), ['XX 1900-01-01 1923-02-13', 'YY 1923-02-14 1971-08-31']);
    assert.deepStrictEqual(runs_of('A001'), ['1900-01-01 1971-08-31']);
    // The registry ends it in 1923; the archive's rows go on, and they hold.
    assert.strictEqual(lives.get('A001').last, '1971-08-31');
});

test('a gap between rows is a gap, and the code ends with its last run', () => {
    assert.deepStrictEqual(runs_of('B002'), ['1900-01-01 1929-04-12', '1946-11-08 1952-02-29']);
    assert.strictEqual(lives.get('B002').last, '1952-02-29');
});

test('the last day is the day before the first day after the code', () => {
    assert.deepStrictEqual(spans_of('F008'), ['XX 1900-01-01 1950-05-31']);
});

test('a state ends on the earliest end of the registry and the table', () => {
    assert.deepStrictEqual(spans_of('Z900'), ['EE 1861-01-01 1990-10-02']);
});

test('the one new code of a day is the successor of the codes that ceased the day before', () => {
    const ceased = new Map(ceased_codes(lives, new Map()).map((entry) => [entry.code, entry]));
    const successor = (code) => `${ceased.get(code).successor} ${ceased.get(code).rule}`;
    assert.strictEqual(successor('C003'), 'M100 successor_by_merger');
    assert.strictEqual(successor('C004'), 'M100 successor_by_merger');
    // Two new codes that day: none.
    assert.strictEqual(successor('D005'), 'null null');
    assert.strictEqual(successor('D006'), 'null null');
    // A lone ceased code beside a lone new one: none.
    assert.strictEqual(successor('E007'), 'null null');
    // A restored code that ceased with nothing new the next day: none.
    assert.strictEqual(successor('B002'), 'null null');
    // A state: none.
    assert.strictEqual(successor('Z900'), 'null null');
    assert.ok(!ceased.has('M100'));
});

test('a derived successor that the table of changes contradicts stops the generator', () => {
    assert.throws(() => ceased_codes(lives, new Map([['C003', 'M999']])), /C003.*M999.*M100/);
    const agreeing = ceased_codes(lives, new Map([['C003', 'M100']])).find((entry) => entry.code === 'C003');
    assert.strictEqual(agreeing.rule, 'given');
});

// A small archive of the border: a code that begins on the day its
// territory became Italian, one whose territory was ceded, one whose row
// ends on the day of the cession but that a later row continues, and one
// that ends that day in a province that no cession names.
const border = code_history({
    archive: [
        row('L424', 'TRIESTE', 'TS', '1921-01-05', '1947-09-15'),
        row('L424', 'TRIESTE', 'TS', '1947-09-16', '9999-12-31'),
        row('G778', 'POLA', 'PL', '1921-01-05', '1947-09-15'),
        row('B174', 'BRIGA MARITTIMA', 'CN', '1862-12-19', '1947-09-15'),
        row('H100', 'NUOVA', 'TN', '1928-01-01', '9999-12-31'),
        row('L378', 'TRENTO', 'TN', '1920-10-16', '9999-12-31'),
        row('B665', 'CAPODISTRIA', 'PL', '1921-01-05', '1977-04-03'),
        row('A001', 'UNO', 'XX', '1900-01-01', '1947-09-15'),
        // A province that became Italian on another day: no annexation.
        row('A002', 'DUE', 'XX', '1921-01-05', '9999-12-31'),
    ],
    registry: { places: [] }, municipalities: [], states: [], reading_case: (name) => name,
    plain_cp1252: (name) => name,
});

const marks = (code) => border.get(code).spans.map((span) =>
    `${span.first} ${span.last}${span.annexed ? ' annexed' : ''}${span.ceded ? ` ceded ${span.ceded.code} ${span.ceded.name}` : ''}`);

test('a code that begins on the day its province became Italian is annexed, not created', () => {
    assert.deepStrictEqual(marks('L378'), ['1920-10-16 9999-12-31 annexed']);
    assert.deepStrictEqual(marks('H100'), ['1928-01-01 9999-12-31']);
    assert.deepStrictEqual(marks('A002'), ['1921-01-05 9999-12-31']);
});

test('a code that ends on the day of a cession is ceded to its state, unless a later row continues it', () => {
    assert.deepStrictEqual(marks('G778'), ['1921-01-05 1947-09-15 annexed ceded Z118 Jugoslavia']);
    assert.deepStrictEqual(marks('B174'), ['1862-12-19 1947-09-15 ceded Z110 Francia']);
    assert.deepStrictEqual(marks('B665'), ['1921-01-05 1977-04-03 annexed ceded Z118 Jugoslavia']);
    assert.deepStrictEqual(marks('L424'), ['1921-01-05 9999-12-31 annexed']);
    assert.strictEqual(border.get('L424').life.not_ceded.length, 1);
    assert.deepStrictEqual(marks('A001'), ['1900-01-01 1947-09-15']);
});

test('a ceded code has no successor, and a rule that gives it one stops the generator', () => {
    const border_lives = new Map([...border].map(([code, { life }]) => [code, life]));
    const ceased = new Map(ceased_codes(border_lives, new Map()).map((entry) => [entry.code, entry]));
    assert.strictEqual(ceased.get('G778').successor, null);
    assert.throws(() => ceased_codes(border_lives, new Map([['G778', 'L424']])), /G778 was ceded.*L424/);
});
