// Linked into the module (--js-library): the runtime helpers SDL's browser audio calls,
// which the module leaves out unless something asks for them (emscripten's own SDL
// port asks the same way).
mergeInto(LibraryManager.library, {
  veltrax_sdl_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  veltrax_sdl_runtime: function () {},
});
