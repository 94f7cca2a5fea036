#pragma once
// The badges' pictures, painted in code, one look per badge of the table: "Badges/<name>" (a medal of
// its own shape and colour on two ribbon tails, its emblem in the middle) and "Badges/Locked", the grey
// medal a tile shows until its badge is earned.
namespace eng {
class Context;
}

namespace cr {

void RegisterBadgeArt(eng::Context& ctx);

}  // namespace cr
