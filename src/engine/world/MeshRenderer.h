#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"

inline namespace engine {

// Shows a mesh at its node. All meshes in view are drawn together, so many small ones cost no draw calls; one that
// lies wholly outside the view costs nothing.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    Material material;

    explicit MeshRenderer(std::shared_ptr<const Mesh> shared) : mesh(std::move(shared)) {}
    explicit MeshRenderer(Mesh own) : mesh(std::make_shared<Mesh>(std::move(own))) {}
};

}
