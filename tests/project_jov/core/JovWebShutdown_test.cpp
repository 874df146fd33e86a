#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "ScriptedHttpServer.h"
#include "TestEngine.h"
#include "WebRequest.h"
#include "WebWorkers.h"

namespace {

// An upload whose server never answers must not keep the program from ending:
// the engine's shutdown cancels it and joins its worker.
TEST(JovShutdown, CancelsAndJoinsRunningWebRequests) {
    testsupport::ScopedRunFolders folders;
    testsupport::DirectConnections direct;
    testsupport::ScriptedHttpServer server("", testsupport::ScriptedHttpServer::Mode::Silent);
    HttpLimits patient;
    patient.stallTimeoutMs = 60000;
    WebRequest request(server.hostAndPort(), "/p", patient);
    {
        testsupport::ScopedEngine engine;
        request.send();
        server.request();
        ASSERT_EQ(runningWebRequests(), 1u);
    }
    EXPECT_EQ(runningWebRequests(), 0u);
    EXPECT_EQ(request.getState(), WebRequest::STATE_FAILED);
    EXPECT_EQ(request.getErrorText(),
              "Request failed (error " + std::to_string(ECANCELED) + ":" + std::strerror(ECANCELED) + ")");
}

}  // namespace
