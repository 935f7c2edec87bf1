// The same game on two platforms: a seeded pilot session in the browser ends with the desktop
// program's figures. Then what the game saved in the browser (the best score of that session and
// the sound switch) is there again after a reload.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { finishedReport, launchBrowser, openTab, waitForBodyData } from './support/browser.js';
import { desktopReport, pageDir, requirePage } from './support/build.js';
import { canvasBox, pagePoint, shootCanvas, waitForShot } from './support/canvas.js';
import { playButton, soundButton } from './support/look.js';
import { serve } from './support/server.js';

requirePage();

// Seed 21's first run ends on level 2 before frame 4330; by 4600 its score is the best one and the
// menu is back, so finished runs and the best score are compared too.
const SESSION = { seed: 21, frames: 4600 };
const SESSION_MS = 200000;
const COMPARED = ['frames', 'seed', 'state', 'level', 'score', 'best', 'health', 'runs', 'ads'];

let server, browser, page, session;
before(async () => {
  server = await serve(pageDir);
  browser = await launchBrowser();
  page = await openTab(browser);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('a seeded pilot session gives the desktop program\'s figures', async () => {
  const flags = `seed=${SESSION.seed}&frames=${SESSION.frames}&autoplay=1&headless=1`;
  const [web, desktop] = await Promise.all([
    page.goto(`${server.url}?${flags}`).then(() => finishedReport(page, SESSION_MS)),
    desktopReport(['--headless', '--autoplay', '--seed', String(SESSION.seed), '--frames', String(SESSION.frames)]),
  ]);
  assert.equal(desktop.runs, 1, 'the session should finish one run; pick another seed if the game changed');
  assert.ok(desktop.best > 0);
  for (const key of COMPARED) assert.deepEqual(web[key], desktop[key], key);
  assert.deepEqual(web.frame, [720, 1000]);
  session = web;
});

// The menu of a short unseeded visit, left on the canvas when its frames are done.
async function visitMenu() {
  await page.goto(`${server.url}?frames=240`);
  const report = await finishedReport(page, 60000);
  assert.equal(report.screen, 'MenuScreen');
  const box = await canvasBox(page);
  return { report, box, shot: await shootCanvas(page, box) };
}

test('the best score and the sound switch survive a reload', async () => {
  assert.ok(session, 'needs the seeded session first');
  await waitForBodyData(page, 'persistPending', { value: '0' });
  const first = await visitMenu();
  assert.equal(first.report.best, session.best);

  // A live visit to switch the sound off on the menu.
  await page.goto(server.url);
  const box = await canvasBox(page);
  const menu = await waitForShot(page, box, (shot) => shot.share(playButton.box, playButton.colour) > 0.5, { what: 'the menu' });
  const savedBefore = Number(await page.evaluate(() => document.body.dataset.persisted));
  const at = pagePoint(box, soundButton.at.x, soundButton.at.y);
  await page.mouse.click(at.x, at.y);
  await page.waitForFunction((before) => Number(document.body.dataset.persisted) > before && document.body.dataset.persistPending === '0',
    { timeout: 10000 }, savedBefore);
  const switchedOff = await shootCanvas(page, box);
  assert.ok(switchedOff.changedShare(menu, soundButton.box) > 0.1, 'the sound button shows the switch');

  const again = await visitMenu();
  assert.equal(again.report.best, session.best);
  assert.ok(again.shot.changedShare(switchedOff, soundButton.box) < 0.05, 'the sound stays off after the reload');
});

// The page's own loop too: animation frames stepped by the fixed interval under a seed, not the
// back-to-back loop of `headless`. A fresh browser context, so nothing saved above takes part.
const WINDOWED = { seed: 1, frames: 600 };

test('a seeded run on the page\'s animation frames gives the desktop program\'s figures', async () => {
  const context = await browser.createBrowserContext();
  try {
    const tab = await openTab(context);
    const flags = `seed=${WINDOWED.seed}&frames=${WINDOWED.frames}&autoplay=1`;
    const [web, desktop] = await Promise.all([
      tab.goto(`${server.url}?${flags}`).then(() => finishedReport(tab, 60000)),
      desktopReport(['--headless', '--autoplay', '--seed', String(WINDOWED.seed), '--frames', String(WINDOWED.frames)]),
    ]);
    assert.ok(desktop.score > 0, 'the pilot should have scored by then');
    for (const key of COMPARED) assert.deepEqual(web[key], desktop[key], key);
  } finally {
    await context.close();
  }
});
