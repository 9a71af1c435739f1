/*
 * Builds a response that echoes the query and leaves every other field default.
 */
#include "korrimel/core/pipeline/response.h"

namespace korrimel::core {

ResolveResponse empty_response(std::string_view query) {
  ResolveResponse response;
  response.query = std::string(query);
  return response;
}

}  // namespace korrimel::core
