// The system chromium, headless, through puppeteer-core: a fresh profile per browser, software GL.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (scripts/setup installs it; or set CHROMIUM)');
}

export async function launchBrowser() {
  const profile = mkdtempSync(path.join(tmpdir(), 'gnatwing-chromium-'));
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  // puppeteer's own defaults keep animation frames and timers at their pace in a tab nobody sees.
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, protocolTimeout: 120000 });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A tab of `viewport` whose console and page errors are kept in `page.log` for failure messages.
export async function openTab(browser, viewport = { width: 720, height: 1000 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.log = [];
  page.on('console', (message) => page.log.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => page.log.push(`pageerror: ${error.message}`));
  return page;
}

// Waits for the page's body to carry data-NAME (optionally equal to `value`).
export async function waitForBodyData(page, name, { value, timeout = 60000 } = {}) {
  try {
    await page.waitForFunction(
      (key, wanted) => key in document.body.dataset && (wanted === undefined || document.body.dataset[key] === wanted),
      { timeout, polling: 100 }, name, value);
  } catch (error) {
    const message = await page.$eval('#message', (m) => m.textContent).catch(() => '');
    throw new Error(`no data-${name}${value === undefined ? '' : '=' + value} within ${timeout} ms` +
      `${message ? '; message: ' + message : ''}\n${page.log.slice(-15).join('\n')}`);
  }
}

// The run's report, once the game has finished.
export async function finishedReport(page, timeout) {
  await waitForBodyData(page, 'finished', { timeout });
  const text = await page.$eval('#report', (pre) => pre.textContent);
  return JSON.parse(text);
}
