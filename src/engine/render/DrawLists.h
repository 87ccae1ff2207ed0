#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/world/Camera.h"

inline namespace engine {

// The triangles of the meshes in view, already placed, culled and lit. The scene is small enough that doing this here
// costs less than a draw call for each mesh would.
struct MeshList {
    struct Vertex {
        // In the camera's space.
        Vec3 position;
        PackedColor color;
    };

    std::vector<Vertex> solid, blended;

    void Add(const MeshRenderer& renderer, const Mat4& toView, const Mat4& worldToView, const Camera& camera);
};

// Everything that one frame shows, gathered from the scene: the map, then the interface, then what flies over both.
class DrawLists {
public:
    MeshList mapMeshes, overlayMeshes;
    Painter mapGraphics, interface, overlayGraphics;
    // Null when the scene has none. A disabled camera shows no map, but the overlay still needs it.
    const Camera* camera = nullptr;
    Mat4 projection{1};

    explicit DrawLists(Textures& textures) : mapGraphics(textures), interface(textures), overlayGraphics(textures) {}

    void Gather(const Node& root);
    bool ShowsMap() const { return camera && camera->IsEnabled() && !interface.coversScreen; }

private:
    void GatherWorld(const Node& node, const Mat4& parentToView, Layer layer);
    void GatherInterface(const Node& node, const Mat4& parentToClip, Color tint, Rect clip);

    struct PlacedMesh {
        const MeshRenderer* renderer;
        Mat4 toView;
        MeshList* list;
        float distance;
    };

    Mat4 worldToView{1};
    std::vector<PlacedMesh> meshes;
};

// Rasterises the sprites and glyphs on and below a node, shown or not.
void PrepareToDraw(Node& node, Textures& textures);

}
