// A phone-shaped tab played by touch through the browser's own input: tap PLAY, drag the plane,
// pause and resume; the play screen checked part by part on the frame the page chose; the phone
// turned.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, openTab, waitForBodyData } from './support/browser.js';
import { requirePage, pageDir } from './support/build.js';
import { canvasBox, pagePoint, shootCanvas, waitForShot } from './support/canvas.js';
import { closeButtonArea, hud, pauseButtonAt, planeBand, playButton, red, white } from './support/look.js';
import { serve } from './support/server.js';

requirePage();

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DRAG = { from: { x: 360, y: 600 }, by: -110, steps: 10 };
// A drag moves the plane by 1.5 times the finger's travel.
const DRAG_FACTOR = 1.5;
// The plane's width in design units, about.
const PLANE_WIDTH = 80;

// Headless chromium lets audio start before any gesture; a phone's browser does not. So every
// audio context starts suspended here, as it would there.
function suspendNewAudioContexts() {
  const Native = window.AudioContext;
  window.AudioContext = class extends Native {
    constructor(...options) {
      super(...options);
      this.suspend();
    }
  };
}

// The game's one audio context (SDL's).
const audioState = () => page.evaluate(() => Module.SDL2?.audioContext?.state);

let server, browser, page, box;
before(async () => {
  server = await serve(pageDir);
  browser = await launchBrowser();
  page = await openTab(browser, PHONE);
  await page.evaluateOnNewDocument(suspendNewAudioContexts);
  await page.goto(server.url);
  await waitForBodyData(page, 'firstFrameMs', { timeout: 60000 });
  box = await canvasBox(page);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function tap(at) {
  const point = pagePoint(box, at.x, at.y);
  await page.touchscreen.tap(point.x, point.y);
}

async function drag({ from, by, steps }) {
  const start = pagePoint(box, from.x, from.y);
  await page.touchscreen.touchStart(start.x, start.y);
  for (let i = 1; i <= steps; i++) {
    const at = pagePoint(box, from.x + (by * i) / steps, from.y);
    await page.touchscreen.touchMove(at.x, at.y);
    await sleep(20);
  }
  await page.touchscreen.touchEnd();
}

test('touches play, drag the plane, pause and resume', async () => {
  await waitForShot(page, box, (shot) => shot.share(playButton.box, playButton.colour) > 0.5, { what: 'the menu' });
  assert.equal(await audioState(), 'suspended', 'no sound before the first touch');
  await tap(playButton.at);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000 })
    .catch(async () => assert.fail(`the first touch should start the sound: ${await audioState()}`));
  const barShows = (shot) => shot.share(hud.healthBar.box, hud.healthBar.colour) >= hud.healthBar.least;
  const playing = await waitForShot(page, box, barShows, { what: 'the play screen' });
  for (const [name, part] of Object.entries(hud)) {
    assert.ok(playing.share(part.box, part.colour) >= part.least, `${name}: ${playing.share(part.box, part.colour)}`);
  }
  const before = playing.densestColumn(planeBand, white, PLANE_WIDTH);
  assert.ok(Math.abs(before - 360) < 25, `the plane starts in the middle, not at ${before}`);

  await drag(DRAG);
  await sleep(300);
  const after = (await shootCanvas(page, box)).densestColumn(planeBand, white, PLANE_WIDTH);
  const expected = before + DRAG.by * DRAG_FACTOR;
  assert.ok(Math.abs(after - expected) < 30, `the plane should follow the drag to about ${expected}, it is at ${after}`);

  await tap(pauseButtonAt);
  const paused = await waitForShot(page, box, (shot) => shot.share(closeButtonArea, red) > 0.02, { what: 'the pause panel' });
  const close = paused.centre(closeButtonArea, red);
  await tap(close);
  const resumed = await waitForShot(page, box, (shot) => shot.share(closeButtonArea, red) < 0.005, { what: 'the resumed run' });
  await sleep(500);
  const later = await shootCanvas(page, box);
  assert.ok(later.changedShare(resumed, { x: 0, y: 300, width: 720, height: 700 }) > 0.02, 'the run goes on after resuming');
});

test('turning the phone refits the canvas with bars and keeps its frame', async () => {
  await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width });
  await page.waitForFunction((height) => Math.abs(document.getElementById('canvas').getBoundingClientRect().height - height) < 1,
    { timeout: 5000 }, PHONE.width);
  const turned = await canvasBox(page);
  const size = await page.$eval('#canvas', (c) => [c.width, c.height]);
  assert.deepEqual(size, [1109, 2400], 'the frame is chosen once, at load');
  assert.ok(Math.abs(turned.width / turned.height - size[0] / size[1]) < 0.002, 'no stretch');
  assert.ok(Math.abs(turned.left + turned.width / 2 - PHONE.height / 2) < 1, 'centred between two bars');
});
