// The page's side of the game, joined to k590.js: the query the game reads, the safe-area insets,
// the copying of the save to IndexedDB after each flush (one copy at a time, the last one never
// dropped), and what the page shows while the data loads or when the game cannot start.
var Module = typeof Module !== 'undefined' ? Module : {};

Module.k590Query = function (name) {
  return new URLSearchParams(window.location.search).get(name);
};

// 0 top, 1 right, 2 bottom, 3 left, in CSS pixels, from the page's env(safe-area-inset-*), or from
// ?safeArea=T,R,B,L (Module.k590SafeArea) in their place to try a notch where the browser reports none.
Module.k590SafeArea = (function () {
  var given = new URLSearchParams(window.location.search).get('safeArea');
  var sides = given === null ? [] : given.split(',').map(Number);
  return sides.length === 4 && sides.every(isFinite) ? sides : null;
})();
Module.k590Inset = function (side) {
  if (Module.k590SafeArea) return Module.k590SafeArea[side];
  var probe = document.getElementById('safe-area');
  if (!probe) return 0;
  var style = getComputedStyle(probe);
  var value = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft][side];
  return parseFloat(value) || 0;
};

(function () {
  var syncing = false;
  var again = false;
  Module.k590Synced = 0;
  Module.k590Sync = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('k590: the save could not be copied to IndexedDB: ' + error);
      else Module.k590Synced++;
      if (again) {
        again = false;
        Module.k590Sync();
      }
    });
  };
})();
