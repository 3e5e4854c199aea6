// Shared by the browser test, the screenshot and the heap benchmark: a Mosquitto
// serving the page on a free loopback port, simulated presses, Debian's chromium.
// Needs NODE_PATH=<build>/dashboard/node_modules (puppeteer-core, mqtt).
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');

const SIM = path.join(__dirname, '..', 'sim', 'press-sim.js');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const port = s.address().port;
      s.close(() => resolve(port));
    });
  });
}

function sleep(ms) {
  return new Promise((r) => setTimeout(r, ms));
}

async function waitForPort(port, ms) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const ok = await new Promise((resolve) => {
      const c = net.connect(port, '127.0.0.1', () => { c.end(); resolve(true); });
      c.on('error', () => resolve(false));
    });
    if (ok)
      return;
    await sleep(50);
  }
  throw new Error(`nothing listens on 127.0.0.1:${port}`);
}

function exited(child) {
  return child.exitCode !== null || child.signalCode !== null
    ? Promise.resolve()
    : new Promise((r) => child.once('exit', r));
}

// Mosquitto with a listener for the presses and a websockets listener serving www.
class Broker {
  constructor(www, dir) {
    this.www = www;
    this.dir = dir;
  }

  async start() {
    if (!this.mqttPort) {
      this.mqttPort = await freePort();
      this.wsPort = await freePort();
    }
    const conf = path.join(this.dir, 'mosquitto.conf');
    fs.writeFileSync(conf, [
      `listener ${this.mqttPort} 127.0.0.1`,
      'allow_anonymous true',
      `listener ${this.wsPort} 127.0.0.1`,
      'protocol websockets',
      `http_dir ${this.www}`,
      '',
    ].join('\n'));
    this.proc = spawn('mosquitto', ['-c', conf], { stdio: ['ignore', 'ignore', 'pipe'] });
    this.proc.stderr.on('data', () => {});
    await waitForPort(this.mqttPort, 5000);
    await waitForPort(this.wsPort, 5000);
  }

  async stop() {
    if (!this.proc)
      return;
    this.proc.kill('SIGTERM');
    await exited(this.proc);
    this.proc = null;
  }

  get url() { return `mqtt://127.0.0.1:${this.mqttPort}`; }
  get page() { return `http://127.0.0.1:${this.wsPort}/index.html`; }
}

// Simulated presses in one process (killed with SIGKILL, they leave by their last will).
class Presses {
  constructor(broker, names, extra) {
    this.proc = spawn(process.execPath, [SIM, '--url', broker.url, '--prefix', 'shop', '--names', names.join(','), ...(extra || [])],
                      { stdio: ['pipe', 'pipe', 'inherit'], env: process.env });
    this.lines = [];
    let buf = '';
    this.proc.stdout.on('data', (d) => {
      buf += d;
      let i;
      while ((i = buf.indexOf('\n')) >= 0) {
        this.lines.push(buf.slice(0, i));
        buf = buf.slice(i + 1);
      }
    });
  }

  send(line) { this.proc.stdin.write(line + '\n'); }

  async kill() {
    this.proc.kill('SIGKILL');
    await exited(this.proc);
  }

  async stop() {
    if (this.proc.exitCode === null && this.proc.signalCode === null) {
      this.proc.kill('SIGTERM');
      await exited(this.proc);
    }
  }
}

async function launchChromium(extraArgs) {
  const puppeteer = require('puppeteer-core');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pressdeck-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--user-data-dir=' + profile, ...(extraArgs || [])],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

module.exports = { Broker, Presses, launchChromium, freePort, sleep };
