// The page around the game: the program's settings (Module), the loading bar while the data
// downloads, the cover that starts the game (and its sound) on the first tap, the message
// when it cannot start, and the service worker that keeps the game for offline play.
//
// The address's parameters scene, seed and fps are the program's --scene, --seed and --fps
// (index.html?scene=1 starts stage 1).
(function () {
  'use strict';
  const element = (id) => document.getElementById(id);
  const loading = element('loading');
  const cover = element('cover');

  const parameters = new URLSearchParams(window.location.search);
  const programArguments = [];
  for (const name of ['scene', 'seed', 'fps']) {
    if (parameters.has(name)) programArguments.push('--' + name, parameters.get(name));
  }

  function fail(reason) {
    loading.hidden = true;
    cover.hidden = true;
    element('reason').textContent = reason;
    element('failed').hidden = false;
  }

  window.Module = {
    canvas: element('canvas'),
    arguments: programArguments,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    // The data file reports "Downloading data... (done/total)" as it arrives.
    setStatus: (text) => {
      const progress = /\((\d+)\/(\d+)\)/.exec(text);
      if (progress && Number(progress[2]) > 0) {
        const share = Number(progress[1]) / Number(progress[2]);
        element('bar').firstElementChild.style.width = (100 * share).toFixed(1) + '%';
        element('status').textContent = 'Loading ' + Math.round(100 * share) + '%';
      }
    },
    onAbort: (what) => fail(String(what)),
  };

  window.addEventListener('hedgerow-first-frame', () => {
    loading.hidden = true;
    cover.hidden = false;
  });
  window.addEventListener('hedgerow-failed', (event) => fail(event.detail));

  // The tap must end on the cover: browsers let sound start on a touchend or click only.
  function start(event) {
    event.preventDefault();
    if (cover.hidden) return;
    cover.hidden = true;
    window.Module.ccall('hedgerow_play', null, [], []);
  }
  cover.addEventListener('touchend', start);
  cover.addEventListener('click', start);

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('service-worker.js').catch((error) => {
        console.warn('Offline play is not available: ' + error);
      });
    });
  }
})();
