/*
 * Returns small tables as CSV text, each with a line of column names, a line of types and then its
 * rows.
 */
#include "support/battle/Arena.h"

namespace test {

std::map<std::string, std::string> ArenaTables() {
  // The ten columns that the king, role, hero and monster tables begin with. Names and types must
  // stay in step, and both end in a comma so that a table can append its own.
  const std::string columns = "id,model,career,view,hp,attack,def,move_speed,attack_speed,skill,";
  const std::string types = "int,char,int,int,int,int,int,int,float,char,";
  // Rows follow the columns by position: monster 5001 has 50 hit points, an attack of 5, a speed
  // of 200, skill 1, type 1 and a resource of 10.
  return {
      {"skill.csv",
       "id,type,cd,atk_distance,damage_ratio,skill_name,exe_num,skill_pos\n"
       "int,int,float,int,int,char,int,int\n"
       "1,0,0,100,100,attack,1,1\n"
       "2,0,0,300,100,attack,1,1\n"},
      {"king.csv", columns + "name\n" + types + "char\n" + "1,100#150,4,400,1000,20,0,0,1,2,\n"},
      {"king_levelup.csv",
       "id,attack,hp,recovery_hp,cost,gold\nint,int,int,int,int,int\n1,5,200,2,30,4\n"},
      {"role_detail.csv", columns + "cost,next_id\n" + types + "int,char\n" +
                              "1000,40#60,4,400,200,25,0,100,1,1,100,1001\n"
                              "1001,40#70,4,400,400,50,0,100,1,1,50,\n"},
      {"hero.csv", columns + "cost\n" + types + "int\n" + "110,50#80,4,400,500,40,0,100,1,1,200\n"},
      {"hero_levelup.csv", "id,attack,def,hp,cost\nint,int,int,int,int\n110,4,1,50,20\n"},
      {"monster.csv", columns + "monster_type,resource\n" + types + "int,int\n" +
                          "5001,40#60,4,400,50,5,0,200,1,1,1,10\n"
                          "5002,60#90,4,400,900,60,0,200,1,1,3,40\n"},
      {"monster_buy.csv",
       "id,cost,gold,cd,type\nint,int,int,int,int\n5001,20,2,4,1\n5002,90,9,4,2\n"},
      {"science.csv", "id,gold,wood,power\nint,int,int,int\n1,0,0,0\n2,150,60,0\n"},
  };
}

}  // namespace test
