#pragma once
// Splines: a smooth path through control points measured by arc length, a follower that moves an object
// along one at a set speed, and a mesh deformer that bends a straight mesh along one.
//
//     auto* road = roadObject->AddComponent<eng::SplineComputer>();
//     road->SetPoints({{0, 0, 0}, {0, 0, 40}, {20, 0, 70}});
//     auto* runner = runnerObject->AddComponent<eng::SplineFollower>();
//     runner->spline = road;
//     runner->Speed = 5;
//     roadObject->AddComponent<eng::SplineMeshDeformer>()->SetSourceMesh(blockMesh);
#include "platform/spline/mesh_slicer.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_curve.h"
#include "platform/spline/spline_event.h"
#include "platform/spline/spline_follower.h"
#include "platform/spline/spline_mesh_deformer.h"
#include "platform/spline/spline_sample.h"
