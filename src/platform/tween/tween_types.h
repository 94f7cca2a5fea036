#pragma once
// Small option types shared by tweens, sequences and the transform shortcuts.
namespace eng {

enum class LoopType : unsigned char {
    Restart,     // each loop replays from the start values
    Yoyo,        // odd loops play forward, even loops backward
    Incremental  // each loop continues from where the last one ended, adding the change again
};

enum class RotateMode {
    Fast,           // shortest way to the target angles (never more than 180 degrees per axis)
    FastBeyond360,  // the full difference, so 0 -> 720 spins twice
    WorldAxisAdd,   // adds the given Euler rotation about the world (parent) axes
    LocalAxisAdd    // adds the given Euler rotation about the object's own axes
};

enum class PathType { Linear, CatmullRom };

}  // namespace eng
