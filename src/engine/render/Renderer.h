#pragma once

#include <memory>
#include <string>

inline namespace engine {

// Draws the running scene with OpenGL ES 3, into a picture of its own the size of the screen. It needs a window's
// context for as long as it lives.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0, triangles = 0;
    };

    Renderer();
    ~Renderer();

    Statistics Draw();
    // Copies the last picture into the middle of the window, whose size is given in pixels.
    void CopyToWindow(int width, int height) const;
    // Returns once the graphics card has done all that it was asked to.
    static void Finish();
    bool SavePng(const std::string& file) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}
