// The built help page as a browser shows it: opened from its folder in
// headless Chromium (the system's, never a downloaded one), checked by
// axe-core, its pictures loaded, its links followed, its table of contents
// against its sections, and the page at a phone's width.
//   VELMAROC_HELP_PAGE=folder [CHROMIUM=path] [VELMAROC_HELP_SHOTS=folder] node --test help_page_test.mjs
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const folder = process.env.VELMAROC_HELP_PAGE;
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const shots = process.env.VELMAROC_HELP_SHOTS;
const axe_source = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let browser;

before(async () => {
    assert.ok(folder, 'VELMAROC_HELP_PAGE names no folder');
    assert.ok(existsSync(join(folder, 'index.html')), `no index.html in ${folder}`);
    assert.ok(existsSync(chromium), `no Chromium at ${chromium}`);
    browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        timeout: 60000,
        protocolTimeout: 60000,
        // No sandbox: the tests run as root in CI, where Chromium refuses it.
        args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--no-default-browser-check'],
    });
});

after(async () => {
    await browser?.close();
});

// The page, opened in a new tab with `viewport`, once it and its pictures have loaded.
async function open_page(viewport) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(pathToFileURL(join(folder, 'index.html')).href, { waitUntil: 'load' });
    return page;
}

const desktop = { width: 1280, height: 900 };
// A common phone: 360 CSS pixels wide.
const phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

test('axe-core finds no violation, at a desktop width and at a phone width', async () => {
    for (const viewport of [desktop, phone]) {
        const page = await open_page(viewport);
        await page.evaluate(axe_source);
        const violations = await page.evaluate(async () => {
            const results = await window.axe.run(document, { resultTypes: ['violations'] });
            return results.violations.map((violation) => ({
                rule: violation.id,
                help: violation.help,
                where: violation.nodes.map((node) => node.target.join(' ')),
            }));
        });
        assert.deepEqual(violations, [], `at ${viewport.width} pixels`);
        await page.close();
    }
});

test('every picture loads', async () => {
    const page = await open_page(desktop);
    const pictures = await page.$$eval('img', (images) =>
        images.map((image) => ({ src: image.getAttribute('src'), loaded: image.complete && image.naturalWidth > 0 })));
    assert.ok(pictures.length > 0, 'the page shows no picture');
    assert.deepEqual(pictures.filter((picture) => !picture.loaded).map((picture) => picture.src), []);
    await page.close();
});

test('every link leads somewhere, and the table of contents lists every section', async () => {
    const page = await open_page(desktop);
    const { links, sections, contents } = await page.evaluate(() => ({
        links: [...document.querySelectorAll('a[href]')].map((link) => ({
            href: link.getAttribute('href'),
            url: link.href,
            target: link.hash && link.href.split('#')[0] === location.href.split('#')[0]
                ? document.getElementById(decodeURIComponent(link.hash.slice(1))) !== null
                : null,
        })),
        sections: [...document.querySelectorAll('main h2')].map((heading) => ({ id: heading.id, text: heading.textContent })),
        contents: [...document.querySelectorAll('main nav a')].map((link) => ({
            id: decodeURIComponent(link.hash.slice(1)), text: link.textContent })),
    }));
    const nowhere = [];
    for (const link of links) {
        if (link.target !== null) {
            if (!link.target) nowhere.push(link.href);
        } else if (link.url.startsWith('file:')) {
            // A file beside the page: it must be there.
            if (!existsSync(fileURLToPath(link.url.split('#')[0]))) nowhere.push(link.href);
        }
        // An address on the web cannot be followed offline.
    }
    assert.deepEqual(nowhere, [], 'links that lead nowhere');
    assert.ok(sections.length > 0, 'the page has no section');
    assert.deepEqual(contents, sections, 'the table of contents and the sections differ');
    await page.close();
});

test('at a phone\'s width the page needs no sideways scrolling', async () => {
    const page = await open_page(phone);
    const overflow = await page.evaluate(() => {
        const width = document.documentElement.clientWidth;
        const wider = [...document.body.querySelectorAll('*')]
            .filter((element) => element.getBoundingClientRect().right > width + 0.5)
            .map((element) => `${element.tagName.toLowerCase()} to ${Math.ceil(element.getBoundingClientRect().right)}`);
        return { width, scroll: document.documentElement.scrollWidth, wider: wider.slice(0, 5) };
    });
    if (shots) {
        mkdirSync(shots, { recursive: true });
        await page.screenshot({ path: join(shots, 'phone.png'), fullPage: true });
    }
    assert.equal(overflow.width, phone.width, 'the page is not laid out at the phone\'s width');
    assert.ok(overflow.scroll <= overflow.width,
        `the page is ${overflow.scroll} pixels wide at ${overflow.width}: ${overflow.wider.join(', ')}`);
    await page.close();
});

// The text of the page's main landmark, as a reader sees it.
async function main_text() {
    const page = await open_page(desktop);
    const text = await page.evaluate(() => document.querySelector('main').innerText);
    await page.close();
    return text;
}

test('key names are written in capitals, as Italian Windows writes them', async () => {
    const text = await main_text();
    const keys = ['Ctrl', 'Alt', 'Invio', 'Esc', 'Tab', 'Maiusc', 'Freccia', 'Barra spaziatrice', 'PagGi\u00f9',
        'PgGi\u00f9'];
    const found = keys.filter((key) => new RegExp(`(^|[^\\p{L}])${key}([^\\p{L}]|$)`, 'u').test(text));
    assert.deepEqual(found, [], 'key names not in capitals');
    assert.match(text, /CTRL\+K/, 'the check window\'s shortcut is not named');
    assert.doesNotMatch(text, /(^|[^\p{L}])appunti/u, 'the clipboard is the Appunti, with a capital');
});

test('a quoted message stands in «», with no full stop doubled after it', async () => {
    const text = await main_text();
    // A sentence of the program in straight quotes ends with its stop inside
    // them; a word with its stop ("S.") is an abbreviation, not a sentence.
    assert.deepEqual(text.match(/"[^"\n]* [^"\n]*[.!]"/g) ?? [], [], 'messages quoted in straight quotes');
    assert.deepEqual(text.match(/[.!]["\u00bb]\./g) ?? [], [], 'a full stop after a quoted one');
    assert.ok((text.match(/\u00ab/g) ?? []).length > 5, 'the page quotes no message in \u00ab\u00bb');
    assert.equal((text.match(/\u00ab/g) ?? []).length, (text.match(/\u00bb/g) ?? []).length, 'a \u00ab without its \u00bb');
});

test('the page says how to uninstall on each Windows that it calls supported', async () => {
    const text = await main_text();
    const supported = text.match(/Funziona con Windows (.*?) a 64 bit/);
    assert.ok(supported, 'the page names no supported Windows');
    const versions = supported[1].split(/, | e /);
    assert.ok(versions.length > 1, supported[1]);
    const uninstall = text.slice(text.indexOf('Per disinstallare Velmaroc'));
    assert.ok(uninstall.length < text.length, 'the page says nothing about uninstalling');
    const paths = uninstall.split('\n').filter((line) => line.startsWith('Windows') || /^\S*Windows /.test(line));
    const named = new Set(paths.flatMap((line) => line.replace(/:.*/, '').replace(/^Windows /, '').split(/, | e /)));
    assert.deepEqual(versions.filter((version) => !named.has(version)), [], 'supported Windows without an uninstall path');
});
