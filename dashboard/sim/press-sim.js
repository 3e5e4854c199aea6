#!/usr/bin/env node
// Simulated presses for the fleet page: each one an MQTT client publishing what a
// panel with telemetry on publishes (retained status with the last will "offline",
// retained state on change at most once a second, one production event per piece).
//
//   node press-sim.js --url mqtt://127.0.0.1:1883 --prefix shop --names press-1,press-2
//        [--speed 60]   simulated seconds per real second (busy traffic for a soak)
//        [--manual]     no work of their own: commands on stdin drive them
//                       (count NAME | alarm NAME CODE | estop NAME 0|1 | run NAME heating|running|idle
//                        | freeze NAME | quit); "connected NAME" is printed on each connect.
// Needs the mqtt package (NODE_PATH=<build>/dashboard/node_modules).
'use strict';
const mqtt = require('mqtt');
const readline = require('readline');

function args(argv) {
  const a = { url: 'mqtt://127.0.0.1:1883', prefix: 'shop', names: 'press-1,press-2,press-3', speed: 1, manual: false };
  for (let i = 0; i < argv.length; ++i) {
    const k = argv[i].replace(/^--/, '');
    if (k === 'manual')
      a.manual = true;
    else if (k in a)
      a[k] = argv[++i];
    else
      throw new Error('unknown option ' + argv[i]);
  }
  a.speed = Number(a.speed) || 1;
  a.names = String(a.names).split(',').filter(Boolean);
  return a;
}

const MATERIALS = ['T-shirt cotton', 'Polyester jersey', 'Canvas bag', 'Cap', 'Hoodie'];

class Press {
  constructor(name, index, opt) {
    this.name = name;
    this.opt = opt;
    this.topic = (leaf) => `${opt.prefix}/${name}/${leaf}`;
    this.set = 150 + 10 * (index % 4);
    this.temp = opt.manual ? this.set : 22 + index;
    this.run = opt.manual ? 'idle' : 'heating';
    this.alarm = 0;
    this.emergency = false;
    this.countdown = 0;
    this.wait = 3 + index;
    this.today = 40 + 7 * index;
    this.total = 12000 + 1000 * index;
    this.seq = 0;
    this.material = MATERIALS[index % MATERIALS.length];
    this.frozen = false;
    this.published = '';
    this.client = mqtt.connect(opt.url, {
      clientId: `sim-${name}-${process.pid}`,
      clean: true, keepalive: 10, reconnectPeriod: 1000,
      will: { topic: this.topic('status'), payload: 'offline', qos: 1, retain: true },
    });
    this.client.on('connect', () => {
      this.client.publish(this.topic('status'), 'online', { qos: 1, retain: true });
      this.published = '';
      this.publishState();
      if (opt.manual)
        console.log('connected ' + name);
    });
    this.client.on('error', () => {});   // reconnects by itself
  }

  runState() {
    if (this.emergency) return 'emergency';
    if (this.alarm === 5) return 'asleep';
    if (this.alarm !== 0) return 'alarm';
    return this.run;
  }

  state(withTime) {
    const s = {
      temperature: Math.round(this.temp * 10) / 10, set_temperature: this.set, unit: 'C',
      station: 'left', countdown: this.countdown, run_state: this.runState(), alarm: this.alarm,
      material: this.material, material_no: 1, user: 'Guest', today: this.today, total: this.total,
      dropped: 0, version: '1.0.0',
    };
    if (withTime)
      s.time = new Date().toISOString();
    return s;
  }

  publishState() {
    if (this.frozen || !this.client.connected)
      return;
    const now = JSON.stringify(this.state(false));
    if (now === this.published)
      return;
    this.published = now;
    this.client.publish(this.topic('state'), JSON.stringify(this.state(true)), { qos: 1, retain: true });
  }

  count() {
    ++this.today;
    ++this.total;
    const t = new Date().toISOString();
    this.client.publish(this.topic('production'), JSON.stringify({
      seq: ++this.seq, date: t.slice(0, 10), time: t, count: this.total, today: this.today,
      material: this.material, material_no: 1,
    }), { qos: 1 });
    this.publishState();
  }

  // One simulated second.
  step() {
    const noise = (Math.random() - 0.5) * 0.4;
    const heated = this.alarm !== 5 && !this.emergency && this.alarm !== 2;
    if (heated)
      this.temp += Math.max(-1, Math.min(1.5, (this.set - this.temp) * 0.2)) + noise;
    else
      this.temp += (22 - this.temp) * 0.002 + noise;
    if (this.opt.manual)
      return;
    if (this.alarm !== 0 || this.emergency) {
      if (--this.wait <= 0) {
        this.alarm = 0;
        this.emergency = false;
        this.run = 'heating';
      }
      return;
    }
    if (this.run === 'heating' && this.temp >= this.set - 2) {
      this.run = 'idle';
      this.wait = 4;
    } else if (this.run === 'idle' && --this.wait <= 0) {
      const r = Math.random();
      if (r < 0.01) {
        this.alarm = [6, 7, 1][Math.floor(Math.random() * 3)];
        this.wait = 25;
      } else if (r < 0.015) {
        this.alarm = 5;
        this.wait = 120;
      } else {
        this.run = 'running';
        this.countdown = 12 + Math.floor(Math.random() * 6);
      }
    } else if (this.run === 'running' && --this.countdown <= 0) {
      this.countdown = 0;
      this.run = 'idle';
      this.wait = 3 + Math.floor(Math.random() * 5);
      this.count();
    }
  }

  command(words) {
    const [cmd, a] = words;
    if (cmd === 'count') this.count();
    else if (cmd === 'alarm') this.alarm = Number(a) || 0;
    else if (cmd === 'estop') this.emergency = a === '1';
    else if (cmd === 'run') this.run = a;
    else if (cmd === 'freeze') this.frozen = true;
    this.publishState();
  }
}

function main() {
  const opt = args(process.argv.slice(2));
  const presses = new Map(opt.names.map((n, i) => [n, new Press(n, i, opt)]));
  // State goes out at most once a simulated second, as on the panel.
  const timer = setInterval(() => presses.forEach((p) => { p.step(); p.publishState(); }), 1000 / opt.speed);
  const quit = () => {
    clearInterval(timer);
    let left = presses.size;
    presses.forEach((p) => {
      p.client.publish(p.topic('status'), 'offline', { qos: 1, retain: true }, () => {
        p.client.end(false, () => { if (--left === 0) process.exit(0); });
      });
    });
    setTimeout(() => process.exit(0), 2000).unref();
  };
  process.on('SIGTERM', quit);
  process.on('SIGINT', quit);
  if (opt.manual) {
    readline.createInterface({ input: process.stdin }).on('line', (line) => {
      const words = line.trim().split(/\s+/);
      if (words[0] === 'quit')
        return quit();
      const p = presses.get(words[1]);
      if (p)
        p.command([words[0], words[2]]);
    });
  }
}

main();
