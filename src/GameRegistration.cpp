// The game library's entry point: the player calls it once after loading libBrenloch.so,
// before the first scene loads, so the game's types are known to the engine.
extern "C" void BrenlochRegisterTypes() {}
