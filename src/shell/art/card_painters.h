#pragma once
// The game's card art, painted in code: faces ("CardFace/<id>", with the registered name, level marks and
// stats), frames ("CardFrame/<colour>"), backs ("CardBk/<name>"), level signs ("CardSign/Lv<n>") and
// the bosses' icons ("Icons/Enemy_<theme>", the monster under a crown).
namespace eng {
class Context;
}

namespace cr {

// Registers the card painters with the context's sprite painters (and its card face registry).
void RegisterCardArt(eng::Context& ctx);

}  // namespace cr
