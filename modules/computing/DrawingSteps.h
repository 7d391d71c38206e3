// The steps the computing commands share around their drawing: the host commands that frame the view and
// freeze the model's layer, the module's layers, and what the user is told when a step fails.
#pragma once

#include "HostEdge.h"

namespace vo6 {

// The 3D models of the transition and the star, and everything the helicoid command draws.
inline constexpr char kModelLayer[] = "RUSY";
// The flat patterns of the transition and the star.
inline constexpr char kPatternLayer[] = "RUMO";
inline constexpr int kModelColour = 120;
inline constexpr int kPatternColour = 51;
inline constexpr int kHelicoidColour = 51;

inline constexpr char kSysVarsFailed[] = "关闭画图系统变量有问题";
inline constexpr char kZoomFailed[] = "缩放失败";
inline constexpr char kFreezeFailed[] = "冻结RUSY层失败";

enum class Zoom {
    Extents,                // "zoom" "e"
    ExtentsThenNineTenths,  // "zoom" "e", then "zoom" "s" "0.9x": a margin around what was drawn
};

// Each zoom the host refuses alerts "缩放失败"; the next one still runs.
void ZoomTo(Zoom zoom);

// "layer" "f" "RUSY" and Enter: the model is put away once the flat pattern is drawn. A refusal (the layer
// is the user's current one) alerts "冻结RUSY层失败".
void FreezeModelLayer();

}  // namespace vo6
