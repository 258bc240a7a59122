#pragma once

namespace brenloch::apps {

// Ends a served connection: no more reads or writes, then the socket is closed.
void EndConnection(int socket);
// Ends a connection whose request is refused before it reaches the server: a bodiless answer with
// `status` (a few bytes, sent without waiting) and the end, after reading away what the peer already
// sent, so the answer is not lost to a reset.
void RefuseConnection(int socket, int status);

}  // namespace brenloch::apps
