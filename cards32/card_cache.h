#pragma once
// Rendered pictures kept by everything that makes them look different, so
// after its first use a card costs one copy onto the surface.

#include <unordered_map>

#include "cards32/card_renderer.h"

namespace cards32 {

class CardCache {
 public:
  // Renders the picture on its first request.
  const Picture& picture(const PictureKey& key);
  void clear();
  std::size_t size() const { return pictures_.size(); }

 private:
  struct KeyHash {
    std::size_t operator()(const PictureKey& key) const noexcept;
  };
  std::unordered_map<PictureKey, Picture, KeyHash> pictures_;
};

// The one cache behind the library's functions.
CardCache& cardCache();

}  // namespace cards32
