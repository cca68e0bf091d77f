//  POV-Ray
//  This file was generated for POV-Ray 2.2/3.0 by
//  Torvex V1.5
//
//  24.05.1996

//  Made by the Torvex developers

//  Nut M10

#include "M10M.INC"

#declare HeadCone = object {
  cone {
    <0, 0, 0>, 0.0, <0, 0, 1>, 24.0885
    scale < 1.0000, 1.0000, 13.9075 >
    rotate <180.0, 0.0, 180.0>
    translate  12.9075*z
  }
}

#declare Hole = object {
  cylinder {
    <0, 0, 1>, <0, 0, 0>, 1
    texture {
      Thread_Tex
    }
    scale < 4.2500, 4.2500, 9.0000 >
    translate -0.5*z
  }
}

#declare Head0 = intersection {
  cylinder {
    <0, 0, 1>, <0, 0, 0>, 1
    scale < 9.7168, 9.7168, 8.0000 >
  }
  plane {
    z,0
    scale < 5.0000, 4.5000, 1.0000 >
    rotate <-90.0, 0.0, 180.0>
    translate < 0.0000, -8.5000, 4.0000 >
  }
  plane {
    z,0
    scale < 5.0000, 4.5000, 1.0000 >
    rotate <-90.0, 0.0, 120.0>
    translate < -7.3612, -4.2500, 4.0000 >
  }
  plane {
    z,0
    scale < 5.0000, 4.5000, 1.0000 >
    rotate <-90.0, 0.0, 60.0>
    translate < -7.3612, 4.2500, 4.0000 >
  }
  plane {
    z,0
    scale < 5.0000, 4.5000, 1.0000 >
    rotate <-90.0, 0.0, 0.0>
    translate < 0.0000, 8.5000, 4.0000 >
  }
  plane {
    z,0
    scale < 5.0000, 4.5000, 1.0000 >
    rotate <-90.0, 0.0, -60.0>
    translate < 7.3612, 4.2500, 4.0000 >
  }
  plane {
    z,0
    scale < 5.0000, 4.5000, 1.0000 >
    rotate <-90.0, 0.0, -120.0>
    translate < 7.3612, -4.2500, 4.0000 >
  }
  object { HeadCone }
  object {
    HeadCone
    rotate <180.0, 0.0, 180.0>
    translate < 0.0000, 0.0000, 8.0000 >
  }
}

#declare Head = difference {
  object { Head0}
}

#declare M10M= difference {
  object { Head }
  object { Hole }
  texture {
    Chrome_Tex
  }
}

object { M10M }
