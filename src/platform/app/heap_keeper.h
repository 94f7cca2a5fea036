#pragma once
// A window run gives the memory it frees back to the system. A software rasteriser and the painting of
// sprites free much memory as they go (a frame's vertices, a painted canvas, a texture's staging copy), and
// the C allocator would keep it resident: blocks of a painted sprite's size are mapped on their own and
// unmapped when freed, and every couple of seconds of frames the free pages left inside the heap go back.
namespace eng {

class HeapKeeper {
public:
    static constexpr int kFramesBetweenTrims = 120;

    HeapKeeper();
    // Called once per drawn frame.
    void Frame();

private:
    int frames_ = 0;
};

}  // namespace eng
