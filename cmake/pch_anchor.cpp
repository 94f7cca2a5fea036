// Compiles the shared precompiled header of its target; it has no code of its own.
