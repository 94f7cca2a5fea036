#pragma once
// The album's packaged pictures in the asset loader's catalogue: for every monster of the shipped
// monster table its card cover, named "<name>_CardCover" and carrying the labels of the monster's name,
// "CardCover" and "Monster"; and the marks "Lock" and "Tick".
namespace eng {
class Context;
}

namespace cr {

void RegisterAlbumPictures(eng::Context& ctx);

}  // namespace cr
