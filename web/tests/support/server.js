// web/serve as a child process on a free port of 127.0.0.1, for as long as a test needs it.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

const SERVE = fileURLToPath(new URL('../../serve', import.meta.url));
const START_TIMEOUT_MS = 10000;

// Serves `root`; `requests` lists the paths asked for so far (GET and HEAD).
export async function serve(root, { cors = false } = {}) {
  const args = [SERVE, '--root', root, '--port', '0', '--verbose'];
  if (cors) args.push('--cors');
  const child = spawn('python3', args, { stdio: ['ignore', 'pipe', 'pipe'] });
  const requests = [];
  createInterface({ input: child.stderr }).on('line', (line) => {
    const match = /"(?:GET|HEAD) (\S+) HTTP/.exec(line);
    if (match) requests.push(match[1]);
  });
  const url = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`web/serve did not start within ${START_TIMEOUT_MS} ms`)), START_TIMEOUT_MS);
    child.once('exit', (code) => reject(new Error(`web/serve exited with ${code}`)));
    createInterface({ input: child.stdout }).once('line', (line) => {
      clearTimeout(timer);
      resolve(line.trim());
    });
  });
  return {
    url,
    requests,
    close: () => new Promise((resolve) => {
      if (child.exitCode !== null) return resolve();
      child.once('exit', resolve);
      child.kill();
    }),
  };
}
