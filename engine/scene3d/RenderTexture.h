#pragma once

#include <string>

namespace eng {

// An off-screen picture as a record: its size, depth-buffer bits and whether it is kept out of saved and
// unloaded scene data. Nothing is drawn into it.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depth, std::string name = {})
        : m_Width(width), m_Height(height), m_Depth(depth), m_Name(std::move(name)) {}

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int Depth() const { return m_Depth; }
    const std::string& Name() const { return m_Name; }
    bool DontSave() const { return m_DontSave; }
    void SetDontSave(bool dontSave) { m_DontSave = dontSave; }

private:
    int m_Width;
    int m_Height;
    int m_Depth;
    std::string m_Name;
    bool m_DontSave = false;
};

}  // namespace eng
