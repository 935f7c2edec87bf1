// The game reaching other servers from the browser: the gallery's downloaded picture and the
// cross-promotion, both fetched from a server of their own on another port of 127.0.0.1; and the
// downloaded picture kept in the saved data, shown again after a reload with that server gone.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { PNG } from 'pngjs';

import { launchBrowser, openTab, waitForBodyData } from './support/browser.js';
import { pageDir, requirePage, temporaryDir } from './support/build.js';
import { canvasBox, colouredNear, pagePoint, waitForShot } from './support/canvas.js';
import { serve } from './support/server.js';

requirePage();

// Two pictures no screen of the gallery shows on its own: a magenta one and a lime one.
const PICTURE = { rgb: [230, 20, 200], hue: 307 };
const PROMOTION = { rgb: [120, 230, 20], hue: 91 };
const CONTENT = { x: 160, y: 400, width: 400, height: 400 };

function solidPng(file, [r, g, b], width = 240, height = 240) {
  const png = new PNG({ width, height });
  for (let i = 0; i < width * height; i++) png.data.set([r, g, b, 255], i * 4);
  writeFileSync(file, PNG.sync.write(png));
}

// Where the desktop lays out each gallery button.
function galleryButtons() {
  const lines = execFileSync(process.env.GW_GALLERY_BUTTONS, { encoding: 'utf8' }).trim().split('\n');
  return new Map(lines.map((line) => {
    const [x, y, ...label] = line.split(' ');
    return [label.join(' '), { x: Number(x), y: Number(y) }];
  }));
}

let files, pictures, game, browser, page, box, buttons;
before(async () => {
  files = temporaryDir('pictures');
  solidPng(path.join(files.dir, 'picture.png'), PICTURE.rgb);
  writeFileSync(path.join(files.dir, 'data.txt'), 'hello from the test server\n');
  pictures = await serve(files.dir, { cors: true });
  solidPng(path.join(files.dir, 'promo.png'), PROMOTION.rgb, 480, 720);
  mkdirSync(path.join(files.dir, 'MiniGame', 'service'), { recursive: true });
  writeFileSync(path.join(files.dir, 'MiniGame', 'service', 'getadfull'),
    JSON.stringify({ linkmarket: 'https://store.example/apps/gnatwing', linkimage: `${pictures.url}promo.png`, isforce: 0 }));
  game = await serve(pageDir);
  browser = await launchBrowser();
  page = await openTab(browser, { width: 720, height: 1000, hasTouch: true });
  buttons = galleryButtons();
  // The promotion's address is a host and port, the gallery's a folder.
  await openGallery();
});

async function openGallery() {
  const promo = pictures.url.replace(/\/$/, '');
  const servers = `gallery-server=${encodeURIComponent(pictures.url)}&promo-server=${encodeURIComponent(promo)}`;
  await page.goto(`${game.url}?gallery=1&${servers}`);
  await waitForBodyData(page, 'firstFrameMs');
  box = await canvasBox(page);
}
after(async () => {
  await browser?.close();
  await game?.close();
  await pictures?.close();
  files?.remove();
});

async function tapButton(label) {
  const at = buttons.get(label);
  assert.ok(at, `no gallery button "${label}"`);
  const point = pagePoint(box, at.x, at.y);
  await page.touchscreen.tap(point.x, point.y);
}

test('the downloaded picture comes from the picture server', async () => {
  await new Promise((resolve) => setTimeout(resolve, 500));
  await tapButton('Downloaded picture');
  await waitForShot(page, box, (shot) => shot.share(CONTENT, colouredNear(PICTURE.hue, 10)) > 0.2, { what: 'the picture' });
  assert.ok(pictures.requests.includes('/picture.png'), pictures.requests.join(' '));
  await page.keyboard.press('Escape');
  await waitForShot(page, box, (shot) => shot.share(CONTENT, colouredNear(PICTURE.hue, 10)) < 0.01, { what: 'the gallery again' });
});

test('the promotion asks its server and shows the picture it names', async () => {
  await tapButton('Promotion');
  await waitForShot(page, box, (shot) => shot.share(CONTENT, colouredNear(PROMOTION.hue, 10)) > 0.3, { what: 'the promotion' });
  assert.ok(pictures.requests.some((request) => request.startsWith('/MiniGame/service/getadfull?')), pictures.requests.join(' '));
  assert.ok(pictures.requests.includes('/promo.png'), pictures.requests.join(' '));
});

test('a downloaded picture is kept and shows after a reload without its server', async () => {
  await waitForBodyData(page, 'persistPending', { value: '0' });
  await pictures.close();
  await openGallery();
  await new Promise((resolve) => setTimeout(resolve, 500));
  await tapButton('Downloaded picture');
  await waitForShot(page, box, (shot) => shot.share(CONTENT, colouredNear(PICTURE.hue, 10)) > 0.2, { what: 'the kept picture' });
});
