// The page around the game module: one tab per origin, the data folder kept in the
// browser's storage (IDBFS), a portrait canvas letterboxed in the window, a loading
// bar while the module downloads, and the crash message on the page if it aborts.
// The query string becomes the command line: index.html?bot&seed=3 runs
// "veltrax --bot --seed 3".
(function () {
  'use strict';
  const kDataFolder = '/veltrax';
  const kAspect = 1080 / 1920;  // the game's reference screen
  const kLockName = 'veltrax-game';
  const kErrorLines = 40;

  const canvas = document.getElementById('canvas');
  const cover = document.getElementById('cover');
  const fill = document.getElementById('fill');
  const message = document.getElementById('message');
  const errorLines = [];

  // The canvas takes the largest portrait rectangle the window holds; SDL reads this
  // CSS size and gives the drawing buffer as many device pixels.
  function fit() {
    const width = Math.min(window.innerWidth, window.innerHeight * kAspect);
    canvas.style.width = Math.floor(width) + 'px';
    canvas.style.height = Math.floor(width / kAspect) + 'px';
  }

  function say(text, crashed) {
    cover.classList.remove('gone');
    document.getElementById('bar').style.display = 'none';
    message.textContent = text;
    message.classList.toggle('crash', !!crashed);
  }

  function commandLine() {
    const args = ['--data-dir', kDataFolder];
    for (const [key, value] of new URLSearchParams(window.location.search)) {
      args.push('--' + key);
      if (value !== '') args.push(value);
    }
    return args;
  }

  // Frame times of the game's own work (one main loop iteration), for the page's tests
  // and figures; the first entry's end is the first frame on screen.
  const frames = { started: performance.now(), firstFrameMs: -1, durations: [] };
  let frameStart = 0;

  function start() {
    fit();
    window.addEventListener('resize', fit);
    window.Module = {
      canvas: canvas,
      arguments: commandLine(),
      veltraxFrames: frames,
      preRun: [function () {
        // The saves are read back from the browser's storage before main runs.
        const FS = Module.FS;
        FS.mkdir(kDataFolder);
        FS.mount(FS.filesystems.IDBFS, {}, kDataFolder);
        Module.addRunDependency('veltrax-saves');
        FS.syncfs(true, function (error) {
          if (error) console.error('veltrax: the saves in the browser storage could not be read: ' + error);
          Module.removeRunDependency('veltrax-saves');
        });
      }],
      preMainLoop: function () { frameStart = performance.now(); },
      postMainLoop: function () {
        const now = performance.now();
        if (frames.firstFrameMs < 0) {
          frames.firstFrameMs = now - frames.started;
          cover.classList.add('gone');
        }
        frames.durations.push(now - frameStart);
      },
      print: function (text) { console.log(text); },
      printErr: function (text) {
        console.warn(text);
        errorLines.push(text);
        if (errorLines.length > kErrorLines) errorLines.shift();
      },
      setStatus: function (text) {
        const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
        if (m) fill.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
      },
      onAbort: function (what) {
        say('Veltrax stopped.\n\n' + errorLines.join('\n') + (what ? '\n' + what : ''), true);
      },
    };
    // The last frame's saves are sent before the tab goes away or into the background.
    const saveNow = function () { if (Module._veltrax_save_now) Module._veltrax_save_now(); };
    window.addEventListener('pagehide', saveNow);
    document.addEventListener('visibilitychange', function () { if (document.hidden) saveNow(); });
    const script = document.createElement('script');
    script.src = 'veltrax.js';
    script.onerror = function () { say('The game could not be loaded (veltrax.js).', true); };
    document.body.appendChild(script);
  }

  // One tab per origin plays at a time: two would write the same saves over each other.
  // The lock is held for as long as the page lives.
  if (!navigator.locks) {
    start();
  } else {
    navigator.locks.request(kLockName, { ifAvailable: true }, function (lock) {
      if (!lock) {
        say('Veltrax is already open in another tab or window. Close it there to play here.');
        return undefined;
      }
      start();
      return new Promise(function () {});
    });
  }
})();
