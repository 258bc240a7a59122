/*
 * Gives each pass a fresh number from a counter that never restarts, so a later pass can't repeat
 * it.
 */
#include "platform/ui/canvas/RaycastPass.h"

namespace engine {
namespace {

std::uint64_t passesBegun = 0;
std::uint64_t passUnderWay = 0;

}  // namespace

RaycastPass::RaycastPass() {
    passUnderWay = ++passesBegun;
}

RaycastPass::~RaycastPass() {
    passUnderWay = 0;
}

std::uint64_t RaycastPass::current() {
    return passUnderWay;
}

}  // namespace engine
