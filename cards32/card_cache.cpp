/*
 * Looks a picture up by its key and renders it through renderPicture when it is missing, in one
 * cache built on first use.
 */
#include "cards32/card_cache.h"

#include <functional>

namespace cards32 {

std::size_t CardCache::KeyHash::operator()(const PictureKey& key) const noexcept {
  std::size_t h = std::hash<double>{}(key.pixelRatio);
  for (int64_t part : {int64_t{key.code}, int64_t{key.mode}, int64_t{key.width},
                       int64_t{key.height}, int64_t{key.colour}, int64_t{key.frame}})
    h = h * 1000003u ^ std::hash<int64_t>{}(part);
  return h;
}

// The reference survives later insertions, since unordered_map keeps its elements in place when it
// rehashes, but not clear().
const Picture& CardCache::picture(const PictureKey& key) {
  auto found = pictures_.find(key);
  if (found == pictures_.end()) found = pictures_.emplace(key, renderPicture(key)).first;
  return found->second;
}

void CardCache::clear() { pictures_.clear(); }

CardCache& cardCache() {
  static CardCache cache;
  return cache;
}

}  // namespace cards32
