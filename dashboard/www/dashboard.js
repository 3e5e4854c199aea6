// Fleet page: one tile per press from the panels' telemetry.
// Everything from the broker is untrusted text: it only ever goes into textContent.
(function () {
  'use strict';

  var params = new URLSearchParams(location.search);
  var PREFIX = (params.get('prefix') || 'shop').replace(/\/+$/, '');
  var STALE_MS = 10000;          // no word from a press for longer: shown offline
  var MAX_PRESSES = 200;         // a wrong publisher cannot grow the page without end
  var MAX_PAYLOAD = 16384;
  var HISTORY = 5;               // last alarms kept per press
  var SPARK_MS = 10 * 60 * 1000; // the sparkline covers the last ten minutes
  var SPARK_STEP = 5000;         // one point per five seconds
  var SPARK_POINTS = SPARK_MS / SPARK_STEP;
  var LANG_KEY = 'pressdeck.dashboard.lang';

  var STATES = {
    heating: 'heating', running: 'working', idle: 'ready',
    asleep: 'asleep', alarm: 'alarm', emergency: 'alarm'
  };
  var BADGES = {
    heating: 'heating', working: 'working', ready: 'ready', asleep: 'asleep',
    alarm: 'alarm', offline: 'offline', unknown: 'online'
  };

  var presses = new Map();
  var tilesEl = document.getElementById('tiles');
  var emptyEl = document.getElementById('empty');
  var noteEl = document.getElementById('note');
  var linkEl = document.getElementById('link');
  var langEl = document.getElementById('lang');
  var lang = chooseLanguage();
  var flushTimer = 0;
  var refused = 0;
  var decoder = new TextDecoder();

  document.getElementById('prefix').textContent = PREFIX + '/';

  // ---- language of the alarm texts ----
  function chooseLanguage() {
    var texts = window.ALARM_TEXTS || {};
    var wanted = [params.get('lang')];
    try { wanted.push(localStorage.getItem(LANG_KEY)); } catch (e) { /* storage off */ }
    (navigator.languages || [navigator.language]).forEach(function (l) { wanted.push(l); });
    for (var i = 0; i < wanted.length; ++i) {
      var l = (wanted[i] || '').toLowerCase().split('-')[0];
      if (texts[l])
        return l;
    }
    return texts.en ? 'en' : Object.keys(texts)[0];
  }
  Object.keys(window.ALARM_TEXTS || {}).forEach(function (l) {
    var o = document.createElement('option');
    o.value = l;
    o.textContent = window.ALARM_TEXTS[l].name;
    langEl.appendChild(o);
  });
  langEl.value = lang;
  langEl.addEventListener('change', function () {
    lang = langEl.value;
    try { localStorage.setItem(LANG_KEY, lang); } catch (e) { /* storage off */ }
    presses.forEach(function (p) { p.dirty = true; });
    flush();
  });

  function pad2(n) { return (n < 10 ? '0' : '') + n; }
  function alarmText(code, emergency) {
    var t = (window.ALARM_TEXTS && window.ALARM_TEXTS[lang] || { texts: {} }).texts;
    if (emergency)
      return t.emergency || 'E-stop';
    return t[code] || ('E' + pad2(code));
  }
  function clock(ms) {
    var d = new Date(ms);
    return pad2(d.getHours()) + ':' + pad2(d.getMinutes()) + ':' + pad2(d.getSeconds());
  }
  // The panel stamps its local time with offset; shown as this screen's clock.
  function stamp(iso, fallback) {
    var t = iso ? Date.parse(iso) : NaN;
    return isNaN(t) ? fallback : t;
  }

  // ---- presses ----
  function pressFor(name) {
    var p = presses.get(name);
    if (p)
      return p;
    if (presses.size >= MAX_PRESSES) {
      ++refused;
      noteEl.textContent = 'More than ' + MAX_PRESSES + ' presses under ' + PREFIX + '/: ' + refused + ' messages of further presses ignored.';
      return null;
    }
    p = {
      name: name, status: '', seen: 0, dataAt: 0, state: null, today: null,
      alarm: 0, emergency: false, history: [], fromEvents: false,
      sparkT: new Float64Array(SPARK_POINTS), sparkV: new Float32Array(SPARK_POINTS),
      sparkHead: 0, sparkN: 0, dirty: true, shown: {}, el: makeTile(name)
    };
    presses.set(name, p);
    placeTile(p);
    emptyEl.style.display = 'none';
    return p;
  }

  function forget(name) {
    var p = presses.get(name);
    if (!p)
      return;
    presses.delete(name);
    tilesEl.removeChild(p.el.tile);
    if (presses.size === 0)
      emptyEl.style.display = '';
  }

  function addHistory(p, at, entry) {
    entry.at = at;
    p.history.unshift(entry);
    if (p.history.length > HISTORY)
      p.history.length = HISTORY;
  }

  function addSample(p, t, v) {
    var bucket = Math.floor(t / SPARK_STEP);
    var last = (p.sparkHead + SPARK_POINTS - 1) % SPARK_POINTS;
    if (p.sparkN > 0 && Math.floor(p.sparkT[last] / SPARK_STEP) === bucket) {
      p.sparkV[last] = v;
      return;
    }
    p.sparkT[p.sparkHead] = t;
    p.sparkV[p.sparkHead] = v;
    p.sparkHead = (p.sparkHead + 1) % SPARK_POINTS;
    if (p.sparkN < SPARK_POINTS)
      ++p.sparkN;
  }

  function onState(p, s, now) {
    if (typeof s !== 'object' || s === null)
      return;
    var code = typeof s.alarm === 'number' ? s.alarm : 0;
    var emergency = s.run_state === 'emergency';
    if (!p.fromEvents && p.state && ((code !== 0 && code !== p.alarm) || (emergency && !p.emergency)))
      addHistory(p, stamp(s.time, now), { code: code, emergency: emergency });
    p.alarm = code;
    p.emergency = emergency;
    p.state = s;
    if (typeof s.today === 'number')
      p.today = s.today;
    if (typeof s.temperature === 'number')
      addSample(p, now, s.temperature);
  }

  function onEvent(p, e, now) {
    if (typeof e !== 'object' || e === null)
      return;
    // With an event log at the press its entries are the history, not the state's changes.
    if (!p.fromEvents) {
      p.fromEvents = true;
      p.history.length = 0;
    }
    // The panel's event log names a controller error "E07".
    var m = typeof e.code === 'string' ? /^E(\d\d)$/.exec(e.code) : null;
    var code = typeof e.code === 'number' ? e.code : m ? parseInt(m[1], 10) : null;
    var kind = String(e.kind || 'event');
    addHistory(p, stamp(e.time, now), {
      code: code, kind: kind,
      value: e.value === undefined || e.value === null ? '' : String(e.value).slice(0, 80)
    });
  }

  function onMessage(topic, payload) {
    if (topic.lastIndexOf(PREFIX + '/', 0) !== 0)
      return;
    var rest = topic.slice(PREFIX.length + 1).split('/');
    if (rest.length !== 2 || !rest[0] || rest[0].length > 64)
      return;
    var name = rest[0], kind = rest[1];
    if (payload.length === 0 && kind === 'status') {
      forget(name);   // its retained status was cleared: the press left the shop
      return;
    }
    if (payload.length > MAX_PAYLOAD)
      return;
    var text = decoder.decode(payload);
    var now = Date.now();
    var data = null;
    if (kind !== 'status') {
      try { data = JSON.parse(text); } catch (e) { return; }
    }
    var p = pressFor(name);
    if (!p)
      return;
    p.seen = now;
    if (kind !== 'status')
      p.dataAt = now;
    if (kind === 'status')
      p.status = text;
    else if (kind === 'state')
      onState(p, data, now);
    else if (kind === 'production' && data && typeof data.today === 'number')
      p.today = data.today;
    else if (kind === 'event')
      onEvent(p, data, now);
    p.dirty = true;
    if (!flushTimer)
      flushTimer = setTimeout(flush, 50);
  }

  // ---- tiles ----
  function el(parent, tag, cls) {
    var e = document.createElement(tag);
    if (cls)
      e.className = cls;
    parent.appendChild(e);
    return e;
  }
  var SVG = 'http://www.w3.org/2000/svg';
  function makeTile(name) {
    var tile = document.createElement('section');
    tile.className = 'tile offline';
    tile.dataset.press = name;
    var head = el(tile, 'div', 'head');
    el(head, 'span', 'name').textContent = name;
    var badge = el(head, 'span', 'badge');
    var temp = el(tile, 'div', 'temp');
    var svg = document.createElementNS(SVG, 'svg');
    svg.setAttribute('viewBox', '0 0 100 40');
    svg.setAttribute('preserveAspectRatio', 'none');
    var setLine = document.createElementNS(SVG, 'line');
    var line = document.createElementNS(SVG, 'polyline');
    svg.appendChild(setLine);
    svg.appendChild(line);
    tile.appendChild(svg);
    var row = el(tile, 'div', 'row');
    var todayBox = el(row, 'span');
    el(todayBox, 'span').textContent = 'today ';
    var today = el(todayBox, 'span', 'today');
    var material = el(row, 'span', 'material');
    var seen = el(tile, 'div', 'seen');
    var alarm = el(tile, 'div', 'alarm');
    var history = el(tile, 'ul', 'history');
    return { tile: tile, badge: badge, temp: temp, svg: svg, setLine: setLine, line: line,
             today: today, material: material, seen: seen, alarm: alarm, history: history };
  }

  var collator = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' });
  function placeTile(p) {
    var next = null;
    presses.forEach(function (q) {
      if (q !== p && collator.compare(q.name, p.name) > 0 && (!next || collator.compare(q.name, next.name) < 0))
        next = q;
    });
    tilesEl.insertBefore(p.el.tile, next ? next.el.tile : null);
  }

  function set(p, key, value, apply) {
    if (p.shown[key] !== value) {
      p.shown[key] = value;
      apply(value);
    }
  }

  function render(p, now) {
    var s = p.state || {};
    var age = now - p.seen;
    var cls, reason = '';
    if (p.status === 'offline') {
      cls = 'offline'; reason = 'status';
    } else if (age > STALE_MS) {
      cls = 'offline'; reason = 'stale';
    } else {
      cls = STATES[s.run_state] || 'unknown';
    }
    var badge = reason === 'stale' ? 'no data ' + Math.round(age / 1000) + ' s'
              : (s.run_state === 'emergency' && cls === 'alarm' ? 'E-stop' : BADGES[cls]);
    var e = p.el;
    set(p, 'cls', cls, function (v) { e.tile.className = 'tile ' + v; e.tile.dataset.state = v; });
    set(p, 'reason', reason, function (v) { e.tile.dataset.reason = v; });
    set(p, 'badge', badge, function (v) { e.badge.textContent = v; });
    var unit = s.unit === 'F' ? '°F' : '°C';
    var temp = typeof s.temperature === 'number' ? s.temperature.toFixed(1) + ' ' + unit : '–';
    var setTemp = typeof s.set_temperature === 'number' ? ' / ' + s.set_temperature.toFixed(0) + ' ' + unit : '';
    set(p, 'temp', temp + '|' + setTemp, function () {
      e.temp.textContent = temp;
      el(e.temp, 'span', 'set').textContent = setTemp;
    });
    set(p, 'today', p.today === null ? '–' : String(p.today), function (v) { e.today.textContent = v; });
    set(p, 'material', typeof s.material === 'string' ? s.material.slice(0, 40) : '', function (v) { e.material.textContent = v; });
    // Values of an offline press are its last known ones: say from when.
    set(p, 'seen', cls === 'offline' && p.dataAt ? 'last data ' + clock(p.dataAt) : '', function (v) { e.seen.textContent = v; });
    var alarm = '';
    if (cls !== 'offline' && (p.emergency || p.alarm !== 0))
      alarm = alarmText(p.alarm, p.emergency);
    set(p, 'alarm', alarm + '|' + lang, function () { e.alarm.textContent = alarm; });
    var hist = p.history.map(function (h) {
      var what = h.code !== null && (h.kind === undefined || /alarm|error/i.test(h.kind))
        ? alarmText(h.code, h.emergency) : (h.emergency ? alarmText(0, true) : h.kind + (h.code !== null ? ' ' + h.code : '') + (h.value ? ' ' + h.value : ''));
      return clock(h.at) + '  ' + what;
    }).join('\n');
    set(p, 'history', hist, function (v) {
      while (e.history.firstChild)
        e.history.removeChild(e.history.firstChild);
      if (v)
        v.split('\n').forEach(function (line) { el(e.history, 'li').textContent = line; });
    });
    drawSpark(p, now, s.set_temperature);
  }

  function drawSpark(p, now, setTemp) {
    // Redrawn when a point came or the window moved by a step.
    var key = p.sparkN + ':' + p.sparkHead + ':' + p.sparkV[(p.sparkHead + SPARK_POINTS - 1) % SPARK_POINTS] +
              ':' + Math.floor(now / SPARK_STEP) + ':' + setTemp;
    if (p.shown.spark === key)
      return;
    p.shown.spark = key;
    var from = now - SPARK_MS;
    var lo = Infinity, hi = -Infinity, i, k;
    for (i = 0; i < p.sparkN; ++i) {
      k = (p.sparkHead + SPARK_POINTS - p.sparkN + i) % SPARK_POINTS;
      if (p.sparkT[k] < from)
        continue;
      lo = Math.min(lo, p.sparkV[k]);
      hi = Math.max(hi, p.sparkV[k]);
    }
    var hasSet = typeof setTemp === 'number';
    if (hasSet) {
      lo = Math.min(lo, setTemp);
      hi = Math.max(hi, setTemp);
    }
    if (hi - lo < 10) {
      var mid = (hi + lo) / 2;
      lo = mid - 5;
      hi = mid + 5;
    }
    var y = function (v) { return (38 - (v - lo) / (hi - lo) * 36).toFixed(1); };
    var pts = [];
    for (i = 0; i < p.sparkN; ++i) {
      k = (p.sparkHead + SPARK_POINTS - p.sparkN + i) % SPARK_POINTS;
      if (p.sparkT[k] >= from)
        pts.push(((p.sparkT[k] - from) / SPARK_MS * 100).toFixed(1) + ',' + y(p.sparkV[k]));
    }
    p.el.line.setAttribute('points', pts.join(' '));
    if (hasSet && isFinite(lo)) {
      p.el.setLine.setAttribute('x1', '0');
      p.el.setLine.setAttribute('x2', '100');
      p.el.setLine.setAttribute('y1', y(setTemp));
      p.el.setLine.setAttribute('y2', y(setTemp));
    }
  }

  function flush() {
    flushTimer = 0;
    var now = Date.now();
    presses.forEach(function (p) {
      if (p.dirty) {
        p.dirty = false;
        render(p, now);
      }
    });
  }

  // Ages, staleness and the sparkline's window move with the clock.
  setInterval(function () {
    presses.forEach(function (p) { p.dirty = true; });
    flush();
  }, 1000);

  // ---- broker ----
  function brokerUrl() {
    if (params.get('broker'))
      return params.get('broker');
    return (location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/mqtt';
  }
  function showLink(cls, text) {
    linkEl.className = cls;
    linkEl.textContent = text;
    document.body.dataset.link = cls;
  }

  var options = {
    clientId: 'pressdeck-dash-' + Math.random().toString(16).slice(2, 10),
    clean: true, keepalive: 20, reconnectPeriod: 2000, connectTimeout: 5000
  };
  if (params.get('user')) {
    options.username = params.get('user');
    options.password = params.get('password') || '';
  }
  var client = mqtt.connect(brokerUrl(), options);
  client.on('connect', function () {
    showLink('up', 'broker connected');
    // QoS 0: the page keeps nothing in flight; retained messages refill it after a reconnect.
    client.subscribe([PREFIX + '/+/status', PREFIX + '/+/state', PREFIX + '/+/production', PREFIX + '/+/event'], { qos: 0 });
  });
  client.on('reconnect', function () { showLink('down', 'broker unreachable, retrying'); });
  client.on('offline', function () { showLink('down', 'broker unreachable, retrying'); });
  client.on('error', function (err) { showLink('down', 'broker: ' + (err && err.message || err)); });
  client.on('message', onMessage);
})();
