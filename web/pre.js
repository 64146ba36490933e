// The page's side of the game, joined to k590.js: the query the game reads, the safe-area insets,
// the copying of the save to IndexedDB after each flush (one copy at a time, the last one never
// dropped), what the page shows while the data loads or when the game cannot start, and the WebGL
// state the renderer asks for, kept on the page.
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

// WebGL answers some questions about its state only after a round trip to the browser's GPU process,
// which waits for every command before it: Dear ImGui's renderer asks for the scissor box and the
// blend state on every frame, so those are kept here from the calls that set them.
Module.k590KeepGlState = function (gl) {
  var kept = {};
  [gl.SCISSOR_BOX, gl.BLEND_SRC_RGB, gl.BLEND_DST_RGB, gl.BLEND_SRC_ALPHA, gl.BLEND_DST_ALPHA, gl.BLEND_EQUATION_RGB,
   gl.BLEND_EQUATION_ALPHA].forEach(function (name) { kept[name] = gl.getParameter(name); });
  var getParameter = gl.getParameter.bind(gl);
  var scissor = gl.scissor.bind(gl);
  var blendFunc = gl.blendFunc.bind(gl);
  var blendFuncSeparate = gl.blendFuncSeparate.bind(gl);
  var blendEquation = gl.blendEquation.bind(gl);
  var blendEquationSeparate = gl.blendEquationSeparate.bind(gl);
  gl.getParameter = function (name) {
    if (!(name in kept)) return getParameter(name);
    return name === gl.SCISSOR_BOX ? new Int32Array(kept[name]) : kept[name];
  };
  gl.scissor = function (x, y, width, height) {
    kept[gl.SCISSOR_BOX] = [x, y, width, height];
    scissor(x, y, width, height);
  };
  gl.blendFunc = function (source, target) {
    kept[gl.BLEND_SRC_RGB] = kept[gl.BLEND_SRC_ALPHA] = source;
    kept[gl.BLEND_DST_RGB] = kept[gl.BLEND_DST_ALPHA] = target;
    blendFunc(source, target);
  };
  gl.blendFuncSeparate = function (sourceRgb, targetRgb, sourceAlpha, targetAlpha) {
    kept[gl.BLEND_SRC_RGB] = sourceRgb;
    kept[gl.BLEND_DST_RGB] = targetRgb;
    kept[gl.BLEND_SRC_ALPHA] = sourceAlpha;
    kept[gl.BLEND_DST_ALPHA] = targetAlpha;
    blendFuncSeparate(sourceRgb, targetRgb, sourceAlpha, targetAlpha);
  };
  gl.blendEquation = function (mode) {
    kept[gl.BLEND_EQUATION_RGB] = kept[gl.BLEND_EQUATION_ALPHA] = mode;
    blendEquation(mode);
  };
  gl.blendEquationSeparate = function (rgb, alpha) {
    kept[gl.BLEND_EQUATION_RGB] = rgb;
    kept[gl.BLEND_EQUATION_ALPHA] = alpha;
    blendEquationSeparate(rgb, alpha);
  };
};

// A file the game wrote beside its save, handed to the player as a download.
Module.k590Download = function (name, text) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
};
