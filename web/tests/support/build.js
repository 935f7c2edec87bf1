// Where the tests find what the build made: the page folder and the desktop program.
import { execFile } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const REPO = fileURLToPath(new URL('../../..', import.meta.url));
// CTest's "skipped": the page was not built in this tree (make test builds it).
const SKIP_CODE = 77;

export const pageDir = process.env.GW_WEB_PAGE || path.join(REPO, 'build', 'web', 'page');

// Leaves the test program as skipped when there is no page to test.
export function requirePage() {
  if (!existsSync(path.join(pageDir, 'gnatwing.wasm'))) {
    console.log(`skipped: no browser build in ${pageDir} (scripts/build-web makes it)`);
    process.exit(SKIP_CODE);
  }
}

export function gnatwingExe() {
  const exe = process.env.GW_GNATWING;
  if (!exe || !existsSync(exe)) throw new Error('GW_GNATWING must name the desktop gnatwing program');
  return exe;
}

export function temporaryDir(prefix) {
  const dir = mkdtempSync(path.join(tmpdir(), `gnatwing-${prefix}-`));
  return { dir, remove: () => rmSync(dir, { recursive: true, force: true }) };
}

// A copy of the page without the files named in `left out`.
export function pageCopyWithout(leftOut) {
  const copy = temporaryDir('page');
  cpSync(pageDir, copy.dir, { recursive: true, filter: (from) => !leftOut.includes(path.basename(from)) });
  return copy;
}

// Runs the desktop program with `args` and a report; returns the parsed report.
export async function desktopReport(args, { timeout = 120000 } = {}) {
  const work = temporaryDir('desktop');
  try {
    const report = path.join(work.dir, 'report.json');
    await promisify(execFile)(gnatwingExe(), [...args, '--data-dir', path.join(work.dir, 'data'), '--report', report],
      { timeout, maxBuffer: 64 << 20 });
    return JSON.parse(readFileSync(report, 'utf8'));
  } finally {
    work.remove();
  }
}
