#pragma once
// The three bands built onto their plots of the yard ("Spots/CardBand", "Spots/MonsterBand",
// "Spots/ConnectBand"): each a machine on its animated model with its trays, zones and markers, and the
// pay-in zone shown while it is locked. A plot's local axes are the world's: the camera looks along +z, so
// the machines stand at the back of their plots and what the player walks onto lies in front.
#include <vector>

#include "arcade/bands/band_parts.h"
#include "arcade/unlock/pay_in_tile.h"

namespace cr {

class ArcBand;
class ArcCubeBand;
class ArcBandCardHandler;
class ArcBandMonsterHandler;
class ArcBandConnectHandler;

namespace band {

// What every band has: its own object, the animated model with the relay and the look, the part of the
// model that the clips move, and the pay-in zone.
struct Skeleton {
    eng::GameObject* band;
    eng::GameObject* model;
    eng::Transform* body;
    BandLook* look;
    arc::PayInTile pay;
};
Skeleton BuildSkeleton(eng::Transform* pad, const char* controller, Vector3 payAt, eng::Vector2 paySize);
// Hands the skeleton's parts to the band's handler.
void Attach(ArcBand* handler, const Skeleton& s);

// The parts every collect-point band has in front of its machine: the solid the avatar walks around, the
// input tray (its zone, the pile's parent at `pileAt` in the tray's space, flattened by `pileScale`, the
// pulsing marker, the collect point's icon), the belt on its legs, the mouth, where products appear and the
// belt's points.
void CubeBandParts(ArcCubeBand* h, const Skeleton& s, Vector3 pileAt, Vector3 pileScale, Vector3 mouth,
                   const std::vector<Vector3>& belt);
// A band's output tray at `at` with its zone, the base of its pile and the product's icon over it.
void OutputTray(ArcBand* h, eng::Transform* m, Vector3 at, eng::Color color, Vector3 zoneSize,
                const std::string& icon);

ArcBandCardHandler* BuildCardBand(eng::Transform* pad);
ArcBandMonsterHandler* BuildMonsterBand(eng::Transform* pad);
ArcBandConnectHandler* BuildConnectBand(eng::Transform* pad);

}  // namespace band
}  // namespace cr
