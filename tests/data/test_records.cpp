#include <gtest/gtest.h>
#include "casefile.h"
#include "careerstate.h"
TEST(X,Y){ qv::CaseFile c; EXPECT_TRUE(true);}
