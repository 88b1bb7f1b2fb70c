// Graphics::CameraParallax: places the camera on its own object from the main
// camera's motion, scaled per axis about the main camera's parallax origin;
// a modifier below 1 moves a layer less than the play layer (far background),
// above 1 more (near foreground). Its view size follows the main camera's, so
// zooming zooms every layer. Both cameras are found lazily and held weakly.
//
// Usage: { "Type": "class Graphics::CameraParallax", "data": { "cameraCogPath": 5, "xAxisModifier": 0.5, "yAxisModifier": 1 } }
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"

#include <cstdint>

namespace Graphics
{
class Camera;

class CameraParallax : public Component
{
public:
    CameraParallax() { m_name = "Camera Parallax"; }
    PROPERTY_LIST("cameraCogPath, xAxisModifier, yAxisModifier", cameraCogPath, xAxisModifier, yAxisModifier)

    void Initialize() override;
    void Update() override;

    WeakRef<Camera> mCamera;
    WeakRef<Camera> mMainCamera;
    // The main camera object's ID; saved with the level, not used to find it.
    uint64_t cameraCogPath = ~uint64_t{0};
    float xAxisModifier = 1.0f;
    float yAxisModifier = 1.0f;
};
}
