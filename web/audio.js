// The browser's speakers for WebAudio.cpp, through Web Audio. Browsers start sound only from a touch, a
// click or a key, so the context is made on the first of them (and resumed on any later one that finds
// it stopped); until then one-shot sounds are dropped and the music and the loops wait to begin. The
// sounds and the music each pass through a gain: the settings' switches set it to 0 or back up.
// The state is on Module.k590Audio for the page's test.
mergeInto(LibraryManager.library, {
  $K590Audio: {
    sounds: [],      // the samples of each sound, Float32Array at `rate`
    rate: 44100,
    context: null,
    soundGain: null,
    musicGain: null,
    soundOn: true,
    musicOn: true,
    loops: {},       // sound id to its looping source
    playing: [],     // the one-shot sources still sounding, by sound id
    voices: 0,
    played: 0,
    music: -1,       // the music's sound id, or -1
    musicSource: null,
    hidden: false,
    buffers: [],     // the context's buffer of each sound, made at its first play
    buffer: function (id) {
      if (!K590Audio.buffers[id]) {
        var samples = K590Audio.sounds[id];
        K590Audio.buffers[id] = K590Audio.context.createBuffer(1, samples.length, K590Audio.rate);
        K590Audio.buffers[id].getChannelData(0).set(samples);
      }
      return K590Audio.buffers[id];
    },
    source: function (id, loop, gain) {
      var source = K590Audio.context.createBufferSource();
      source.buffer = K590Audio.buffer(id);
      source.loop = loop;
      source.connect(gain);
      source.start();
      K590Audio.played++;
      return source;
    },
    startMusic: function () {
      if (K590Audio.context === null || K590Audio.music < 0 || K590Audio.musicSource !== null) return;
      K590Audio.musicSource = K590Audio.source(K590Audio.music, true, K590Audio.musicGain);
    },
    gains: function () {
      if (K590Audio.context === null) return;
      K590Audio.soundGain.gain.value = K590Audio.soundOn ? 1 : 0;
      K590Audio.musicGain.gain.value = K590Audio.musicOn ? 0.5 : 0;
    },
    wake: function () {
      if (K590Audio.hidden) return;
      if (K590Audio.context === null) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        var context = new Context();
        K590Audio.context = context;
        K590Audio.soundGain = context.createGain();
        K590Audio.soundGain.connect(context.destination);
        K590Audio.musicGain = context.createGain();
        K590Audio.musicGain.connect(context.destination);
        K590Audio.gains();
        K590Audio.startMusic();
        for (var id in K590Audio.loops) K590Audio.loops[id] = K590Audio.source(Number(id), true, K590Audio.soundGain);
      }
      if (K590Audio.context.state !== 'running') K590Audio.context.resume().catch(function () {});
    }
  },

  k590_audio_open__deps: ['$K590Audio'],
  k590_audio_open: function (rate) {
    K590Audio.rate = rate;
    var wake = function () { K590Audio.wake(); };
    ['touchend', 'mousedown', 'keydown', 'click'].forEach(function (type) { window.addEventListener(type, wake, true); });
    // A hidden page stands still, and so does its sound.
    document.addEventListener('visibilitychange', function () {
      K590Audio.hidden = document.hidden;
      if (K590Audio.context === null) return;
      if (document.hidden) K590Audio.context.suspend().catch(function () {});
      else K590Audio.context.resume().catch(function () {});
    });
    Module.k590Audio = K590Audio;
    return (window.AudioContext || window.webkitAudioContext) ? 1 : 0;
  },

  k590_audio_add__deps: ['$K590Audio'],
  k590_audio_add: function (samples, count) {
    var pcm = HEAP16.subarray(samples >> 1, (samples >> 1) + count);
    var floats = new Float32Array(count);
    for (var i = 0; i < count; i++) floats[i] = pcm[i] / 32768;
    K590Audio.sounds.push(floats);
    return K590Audio.sounds.length - 1;
  },

  k590_audio_play__deps: ['$K590Audio'],
  k590_audio_play: function (id, loop) {
    if (loop) {
      if (id in K590Audio.loops) return;
      K590Audio.loops[id] = K590Audio.context !== null ? K590Audio.source(id, true, K590Audio.soundGain) : null;
      return;
    }
    // As many at once as the desktop's mixer has channels; a sound that would wait for its start is dropped.
    if (K590Audio.context === null || K590Audio.context.state !== 'running' || K590Audio.voices >= 15) return;
    var source = K590Audio.source(id, false, K590Audio.soundGain);
    var entry = { id: id, source: source };
    K590Audio.voices++;
    K590Audio.playing.push(entry);
    source.onended = function () {
      K590Audio.voices--;
      K590Audio.playing.splice(K590Audio.playing.indexOf(entry), 1);
    };
  },

  k590_audio_stop__deps: ['$K590Audio'],
  k590_audio_stop: function (id) {
    if (id in K590Audio.loops) {
      if (K590Audio.loops[id] !== null) K590Audio.loops[id].stop();
      delete K590Audio.loops[id];
    }
    K590Audio.playing.forEach(function (entry) { if (entry.id === id) entry.source.stop(); });
  },

  k590_audio_music__deps: ['$K590Audio'],
  k590_audio_music: function (id) {
    if (K590Audio.musicSource !== null) K590Audio.musicSource.stop();
    K590Audio.musicSource = null;
    K590Audio.music = id;
    K590Audio.startMusic();
  },

  k590_audio_switches__deps: ['$K590Audio'],
  k590_audio_switches: function (sound, music) {
    K590Audio.soundOn = !!sound;
    K590Audio.musicOn = !!music;
    K590Audio.gains();
  }
});
