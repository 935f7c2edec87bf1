// What a player sees when the game cannot run or has ended: the page's own files missing or cut off,
// the game stopping at start, the player quitting. Always a message that says what happened, never a
// blank canvas.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { launchBrowser, openTab, waitForBodyData } from './support/browser.js';
import { gnatwingExe, pageCopyWithout, pageDir, requirePage } from './support/build.js';
import { serve } from './support/server.js';

requirePage();

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// The text of the shown message once the page reports a failure.
async function messageOf(page) {
  await waitForBodyData(page, 'failed', { timeout: 20000 });
  const message = await page.waitForSelector('#message', { visible: true, timeout: 5000 });
  const text = await message.evaluate((m) => m.textContent);
  const loadingHidden = await page.$eval('#loading', (l) => l.hidden);
  assert.ok(loadingHidden, 'the progress bar gives way to the message');
  return text;
}

// The page served from a copy without `missing`, with the download of `cut` failing in the network,
// or with the answer for `held` never coming (the page's clock then runs ahead to its time-out).
async function failedLoadMessage({ missing = [], cut, held }) {
  const copy = pageCopyWithout(missing);
  const server = await serve(copy.dir);
  const page = await openTab(browser);
  try {
    if (cut || held) {
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        const url = request.url();
        if (cut && url.endsWith(cut)) request.abort('connectionreset');
        else if (!(held && url.endsWith(held))) request.continue();
      });
    }
    await page.goto(server.url);
    if (held) {
      const client = await page.createCDPSession();
      await client.send('Emulation.setVirtualTimePolicy', { policy: 'advance' });
    }
    return await messageOf(page);
  } finally {
    await page.close();
    await server.close();
    copy.remove();
  }
}

const LOAD_FAILURES = [
  { name: 'no data file', missing: ['gnatwing.data'], says: ['gnatwing.data', '404'] },
  { name: 'no wasm file', missing: ['gnatwing.wasm'], says: ['gnatwing.wasm', '404'] },
  { name: 'no script', missing: ['gnatwing.js'], says: ['gnatwing.js', '404'] },
  { name: 'the data download cut off', cut: 'gnatwing.data', says: ['gnatwing.data', 'download failed'] },
  { name: 'no answer for the wasm file', held: 'gnatwing.wasm', says: ['gnatwing.wasm', 'no answer for 30 s'] },
];

for (const failure of LOAD_FAILURES) {
  test(`a failed download shows what failed: ${failure.name}`, async () => {
    const text = await failedLoadMessage(failure);
    assert.match(text, /could not load/);
    for (const part of failure.says) assert.ok(text.includes(part), `"${part}" missing from: ${text}`);
  });
}

// The desktop program's first line of error output for the same flags.
async function desktopReason(args) {
  const run = await promisify(execFile)(gnatwingExe(), args, { timeout: 60000 }).catch((error) => error);
  return run.stderr.split('\n').find((line) => line.startsWith('gnatwing: ')) ?? run.stderr;
}

const START_FAILURES = [
  { name: 'a bad flag', query: 'frames=zero', desktop: ['--frames', 'zero'], code: '2' },
  { name: 'no assets', query: 'assets=/nowhere', desktop: ['--assets', '/nowhere', '--headless', '--frames', '3'], code: '1' },
];

test('a game that stops at start shows its reason', async (t) => {
  const server = await serve(pageDir);
  t.after(() => server.close());
  for (const failure of START_FAILURES) {
    const page = await openTab(browser);
    await page.goto(`${server.url}?${failure.query}`);
    const text = await messageOf(page);
    const reason = await desktopReason(failure.desktop);
    assert.ok(reason.startsWith('gnatwing: '), reason);
    assert.ok(text.includes(reason), `${failure.name}: "${reason}" missing from: ${text}`);
    assert.equal(await page.evaluate(() => document.body.dataset.finished), failure.code, failure.name);
    await page.close();
  }
});

test('a player who quits is told how to play again', async (t) => {
  const server = await serve(pageDir);
  t.after(() => server.close());
  const page = await openTab(browser);
  await page.goto(server.url);
  await waitForBodyData(page, 'firstFrameMs');
  // The back key quits from the menu, which follows the one-second splash.
  await page.waitForFunction(() => performance.now() > Number(document.body.dataset.firstFrameMs) + 2500, { polling: 100 });
  await page.keyboard.press('Escape');
  await waitForBodyData(page, 'finished', { value: '0', timeout: 10000 });
  const message = await page.waitForSelector('#message', { visible: true, timeout: 5000 });
  assert.match(await message.evaluate((m) => m.textContent), /Reload the page to play again/);
  assert.equal(await page.evaluate(() => document.body.dataset.failed), undefined);
  await page.close();
});
