/*
 * Turns a failed parse into a discarded JSON value, which callers test with is_discarded.
 */
#include "apps/fakebackend/RequestJson.h"

namespace brenloch::test {

Json ParseRequestJson(std::string_view body) {
    try {
        return ParseJson<Json>(body);
    } catch (const std::exception&) {
        return Json(Json::value_t::discarded);
    }
}

}  // namespace brenloch::test
